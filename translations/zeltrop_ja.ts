<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <translation>MHz単位の数値を入力してください</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <translation>終了してもよろしいですか？   図の提供: %1</translation>
    </message>
    <message>
        <source>Question...</source>
        <translation>確認...</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <translation>ラジアル付き1/4波長アンテナ: エレメントAは垂直; 4本のラジアルB、C、D、EはそれぞれAの1.05倍で45度下向き; 給電点から同軸ケーブルがマストに沿って下りる</translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <translation>逆V型ダイポール: 長さAは両側のエレメントを合わせた全長; 片側はAの半分; 給電点から同軸ケーブルがマストに沿って下りる</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation>ダイポール</translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <translation>1/4波長</translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <translation>フィートで計算</translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <translation>インチで計算</translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation>周波数（メガヘルツ）</translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation>切断シートを印刷</translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation>長さを10進のフィートで</translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation>長さを10進のインチで</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation>ラジアル付き1/4波長アンテナ</translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation>ダイポールアンテナ</translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation>アンテナの図</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>spoken after a figure</comment>
        <translation>インチ</translation>
    </message>
    <message>
        <source>feet</source>
        <comment>spoken after a figure</comment>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Length A in %1</source>
        <translation>長さA（%1）</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in %1</source>
        <translation>長さB-D、ラジアル1本（%1）</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <translation>プログラム: Quorvin</translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <translation>ラジアルB-Dの長さ </translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <translation>エレメントAの長さ </translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <translation>周波数をMHzで入力</translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <translation>送信周波数を入力し、ガイドに従ってその周波数に合わせてアンテナを切ってください</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 ft</source>
        <translation>%1フィート</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1インチ</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>The cutting sheet was not printed: %1.</source>
        <translation>切断シートは印刷されませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <translation>フィート（12インチではない）</translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <translation>インチ（1/32インチではない）</translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <translation>ご意見はメールで: %1</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation>  B、C、D、Eは45度の角度にしてください。そうでないとSWRに影響します。</translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation>アンテナは少し長めに切り、SWRを見て調整してください。切ることはできても、足すことはできません。</translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <translation>ご注意: ここでの計算値はすべて1/10（10分の1）単位の</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <translation>プログラム: Quorvin</translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <translation>周波数 (MHz)</translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <translation>エレメントAの長さ </translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <translation>ラジアルB-Dの長さ </translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 could not be completed.

%2</source>
        <translation>%1を完了できませんでした。

%2</translation>
    </message>
    <message>
        <source>%1 goes on running.</source>
        <translation>%1は動作を続けます。</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>メモリが足りませんでした。</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation>ウィンドウ「%1」には%2という名前のコントロールがありません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <translation>画像「%1」をフォルダー%2から読み込めませんでした: %3。</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket cannot hold a picture)</source>
        <translation>通常のファイルではありません（パイプ、デバイス、ソケットは画像を保持できません）</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>フォルダーであり、画像ファイルではありません</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのファイルはありません</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>読み取りの権限がありません</translation>
    </message>
    <message>
        <source>damaged data</source>
        <translation>データが壊れています</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is not a JPEG or GIF picture</source>
        <translation>JPEGまたはGIFの画像ではありません</translation>
    </message>
    <message>
        <source>the picture is damaged or too large (%1)</source>
        <translation>画像が壊れているか大きすぎます（%1）</translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation>画像が壊れています（%1）</translation>
    </message>
    <message>
        <source>the picture is damaged: its data ends early or is broken</source>
        <translation>画像が壊れています: データが途中で終わっているか破損しています</translation>
    </message>
    <message>
        <source>the print system&apos;s library (libcups) could not be loaded</source>
        <translation>印刷システムのライブラリ（libcups）を読み込めませんでした</translation>
    </message>
    <message>
        <source>the print server %1 did not list its printers (%2)</source>
        <translation>印刷サーバー%1がプリンターの一覧を返しませんでした（%2）</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again</source>
        <translation>%2が指定するプリンター「%1」はありません。%2をこのコンピューターのプリンターのいずれかにするか削除して、%3を起動し直してください</translation>
    </message>
    <message>
        <source>no printer is set up on this computer; add one in the printer settings and press Print again</source>
        <translation>このコンピューターにはプリンターが設定されていません。プリンターの設定で追加してから、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>no default printer is set up on this computer; choose one of its %1 printers as the default (for example: lpoptions -d %2) and press Print again</source>
        <translation>このコンピューターには既定のプリンターが設定されていません。%1台のプリンターのいずれかを既定にして（例: lpoptions -d %2）、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not accepting jobs%2</source>
        <translation>プリンター「%1」はジョブを受け付けていません%2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is paused%2; resume it and press Print again</source>
        <translation>プリンター「%1」は一時停止中です%2。再開して、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again</source>
        <translation>一時フォルダー%1にページを書く空きがありません（%2）。空きを作るか、TMPDIRを空きのあるフォルダーにして、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again</source>
        <translation>一時フォルダー%1に書き込めません（%2）。TMPDIRを書き込めるフォルダーにして、%3を起動し直してください</translation>
    </message>
    <message>
        <source>the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again</source>
        <translation>一時フォルダー%1がありません（%2）。TMPDIRを存在するフォルダーにして、%3を起動し直してください</translation>
    </message>
    <message>
        <source>the page could not be written to the temporary folder %1 (%2)</source>
        <translation>ページを一時フォルダー%1に書き込めませんでした（%2）</translation>
    </message>
    <message>
        <source>the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again</source>
        <translation>印刷サーバーに接続できません。このコンピューターで印刷サービス（CUPS）が動いていません（%1は%2で探しました）。起動してから、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again</source>
        <translation>印刷サーバーに接続できません。印刷サーバー%1が応答しません。動いているか、このコンピューターから接続できるかを確かめてから、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print</source>
        <translation>印刷サーバーが「%1」への印刷を許可していません%2。プリンターの管理者に印刷の権限をもらってください</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again</source>
        <translation>プリンター「%1」は印刷サーバーにもうありません%2。別のプリンターを既定にして、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again</source>
        <translation>プリンター「%1」は設定されたオプションの一つを受け付けません%2。オプションを確かめて（lpoptions -p %1）、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again</source>
        <translation>ジョブの受け付け中に印刷サーバーが応答しなくなりました%1。印刷サービス（CUPS）が動いていることを確かめて、もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; refused the job%2</source>
        <translation>プリンター「%1」がジョブを拒否しました%2</translation>
    </message>
    <message>
        <source>the page written to the temporary folder %1 came out incomplete; press Print again</source>
        <translation>一時フォルダー%1に書いたページが不完全です。もう一度「印刷」を押してください</translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation>ページを開始できませんでした</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>ページを完成できませんでした</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cancelled the job</source>
        <translation>プリンター「%1」がジョブを取り消しました</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; aborted the job</source>
        <translation>プリンター「%1」がジョブを中止しました</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>%1の起動</translation>
    </message>
</context>
</TS>
