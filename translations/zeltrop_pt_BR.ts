<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>app</name>
    <message>
        <source>Antenna lengths to cut, for radio amateurs: a quarter-wave antenna with radials or a dipole.</source>
        <extracomment>The second line of --help: what the program is for.</extracomment>
        <translation>Comprimentos de antena para cortar, para radioamadores: uma antena de 1/4 de onda com radiais ou um dipolo.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A label of its own: the line of --help for the option --help (-h), after the option&apos;s names.</extracomment>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A label of its own: the line of --help for the option --version (-v), after the option&apos;s names.</extracomment>
        <translation>mostra a versão e sai</translation>
    </message>
</context>
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <extracomment>The box that refuses what was typed in the frequency box (MHz).</extracomment>
        <translation>A entrada deve ser um número em MHz</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <extracomment>The quit question; %1 is the web address of the site that gave the diagrams. The three blanks part the question from the credit.</extracomment>
        <translation>Deseja realmente sair?   Imagens por cortesia de %1</translation>
    </message>
    <message>
        <source>Question...</source>
        <extracomment>The title of the quit question&apos;s box.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <extracomment>What screen readers say the quarter-wave diagram shows.</extracomment>
        <translation>Antena de 1/4 de onda com radiais: irradiante A na vertical; quatro radiais B, C, D e E, cada um com 1,05 vez A, inclinados 45 graus para baixo; ponto de alimentação com o cabo coaxial descendo pelo mastro</translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <extracomment>What screen readers say the dipole diagram shows.</extracomment>
        <translation>Dipolo em V invertido: o comprimento A é o fio inteiro, os dois braços juntos; cada braço tem metade de A; ponto de alimentação com o cabo coaxial descendo pelo mastro</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button that computes the lengths; short: about 11 letters fit.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The button that prints the cutting sheet; short: about 10 letters fit.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that quits, after asking; short: about 8 letters fit.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Dipole</source>
        <extracomment>The antenna type button of the dipole; short: about 12 letters fit.</extracomment>
        <translation>Dipolo</translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <extracomment>The antenna type button of the quarter-wave antenna with radials; short: about 13 letters fit.</extracomment>
        <translation>1/4 de onda</translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <extracomment>The unit option: the lengths in decimal feet; about 18 letters fit.</extracomment>
        <translation>Calcular em pés</translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <extracomment>The unit option: the lengths in decimal inches; about 18 letters fit.</extracomment>
        <translation>Calcular em polegadas</translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation>Frequência em megahertz</translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation>Imprimir a folha de corte</translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation>Comprimentos em pés decimais</translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation>Comprimentos em polegadas decimais</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation>Antena de 1/4 de onda com radiais</translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation>Antena dipolo</translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation>Diagrama da antena</translation>
    </message>
    <message>
        <source>Inches</source>
        <extracomment>The unit word after the captions &quot;Length of Radial A in&quot; and &quot;... B-D in&quot;, on the window and the printed sheet, as the unit stands after &quot;in&quot;.</extracomment>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after the caption &quot;Length of Radial B-D in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;; the row is hidden for the dipole.
----------
The unit word after the caption &quot;Length of Radial A in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;.</extracomment>
        <translation>pés</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line at the top right of the window; Quorvin is the author&apos;s name.</extracomment>
        <translation>Programa de Quorvin</translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D: each of the four radials of the quarter-wave antenna (the row is hidden for the dipole). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Compr. de cada radial em </translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <extracomment>The caption of length A, which serves both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip, both legs together. Name no part that is only one of the two (a leg, a whip). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Compr. irradiante A em </translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <extracomment>The heading above the frequency box; about 22 letters fit.</extracomment>
        <translation>Digite a frequência em MHz</translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <extracomment>The instruction line across the top of the window.</extracomment>
        <translation>Digite a frequência de transmissão desejada e corte a antena para ela seguindo o guia</translation>
    </message>
    <message>
        <source>Lengths cleared</source>
        <extracomment>Said by screen readers when the lengths on show are emptied.</extracomment>
        <translation>Comprimentos apagados</translation>
    </message>
    <message>
        <source>The cutting sheet went to the printer %1</source>
        <extracomment>Said by screen readers after Print; %1 is the printer&apos;s name, quoted as the language quotes.</extracomment>
        <translation>A folha de corte foi enviada à impressora “%1”</translation>
    </message>
    <message>
        <source>No diagram: its picture file could not be read</source>
        <extracomment>What screen readers say of the diagram&apos;s place when its picture file could not be read.</extracomment>
        <translation>Sem diagrama: não foi possível ler o arquivo de imagem</translation>
    </message>
    <message>
        <source>Your locale writes it as %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the other decimal mark (&quot;146.520&quot; where the comma is the mark): %1 is the same number as this locale writes it (&quot;146,52&quot;).</extracomment>
        <translation>Aqui esse número se escreve %1</translation>
    </message>
    <message>
        <source>Length A in feet</source>
        <extracomment>The name screen readers give the figure of length A while the unit is feet.</extracomment>
        <translation>Comprimento A em pés</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in feet</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in feet.</extracomment>
        <translation>Comprimento B-D, cada radial, em pés</translation>
    </message>
    <message numerus="yes">
        <source>%1 feet</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;1.597&quot;, &quot;0.538&quot;); the form is chosen by its whole part (1 for &quot;1.597&quot;, 0 for &quot;0.538&quot;).</extracomment>
        <translation>
            <numerusform>%1 pé</numerusform>
            <numerusform>%1 pés</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A in inches</source>
        <extracomment>The name screen readers give the figure of length A while the unit is inches.</extracomment>
        <translation>Comprimento A em polegadas</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in inches</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in inches.</extracomment>
        <translation>Comprimento B-D, cada radial, em polegadas</translation>
    </message>
    <message numerus="yes">
        <source>%1 inches</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;19.164&quot;); the form is chosen by its whole part (19).</extracomment>
        <translation>
            <numerusform>%1 polegada</numerusform>
            <numerusform>%1 polegadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A %1 ft, length B-D %2 ft</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;1.597&quot;, &quot;1.677&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Comprimento A %1 ft, comprimento B-D %2 ft</translation>
    </message>
    <message>
        <source>Length A %1 ft</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;3.194&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Comprimento A %1 ft</translation>
    </message>
    <message>
        <source>%1 ft (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in feet: %1 the length as the window shows it (&quot;1.597&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 ft (%2)</translation>
    </message>
    <message>
        <source>Length A %1 in, length B-D %2 in</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;19.165&quot;, &quot;20.123&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Comprimento A %1 pol., comprimento B-D %2 pol.</translation>
    </message>
    <message>
        <source>Length A %1 in</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;38.329&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Comprimento A %1 pol.</translation>
    </message>
    <message>
        <source>%1 in (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in inches: %1 the length as the window shows it (&quot;19.165&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 pol. (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The first entry of a length&apos;s menu (a right click on the figure): copies the figure as shown.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy with the tape-measure reading</source>
        <extracomment>The second entry of a length&apos;s menu: copies the figure with its unit and what a tape measure reads for it (&quot;1.597 ft (1 ft 7 3/16 in · 48.7 cm)&quot;).</extracomment>
        <translation>Copiar com a leitura da trena</translation>
    </message>
    <message>
        <source>Type the number without digit grouping: %1. A fraction takes the decimal mark %2.</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the locale&apos;s digit grouping mark before three digits (&quot;1.296&quot; in Brazil, which may mean 1296 or a fraction): %1 is the whole number without grouping (&quot;1296&quot;), %2 the locale&apos;s decimal mark, already in the language&apos;s quotation marks.</extracomment>
        <translation>Digite o número sem separador de milhar: %1. Os decimais aqui vêm depois de %2.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The decimal mark named in the refusal&apos;s hint, in the language&apos;s quotation marks: %1 is the mark (&quot;,&quot; or &quot;.&quot;).</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Type the number in half-width digits: %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed in full-width digits (&quot;１４６．５２&quot;, as an input method types them): %1 is the same number in half-width digits (&quot;146.52&quot;).</extracomment>
        <translation>Digite o número com algarismos de largura normal: %1</translation>
    </message>
    <message>
        <source>Length A %1</source>
        <extracomment>Said by screen readers after Calculate for the dipole: %1 is length A with its unit, as screen readers read the figure (&quot;3.194 feet&quot;).</extracomment>
        <translation>Comprimento A %1</translation>
    </message>
    <message>
        <source>Length A %1, each radial %2</source>
        <extracomment>Said by screen readers after Calculate for the quarter wave: %1 is length A with its unit, %2 that of each of the four radials, each as screen readers read the figure (&quot;1.597 feet&quot;, &quot;1.677 feet&quot;).</extracomment>
        <translation>Comprimento A %1, cada radial %2</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 in</source>
        <extracomment>A fraction of an inch alone in a tape-measure reading: %1 is &quot;1/2&quot;, &quot;3/16&quot; and the like, so &quot;1/2 in&quot; in &quot;1/2 in · 1.3 cm&quot; or &quot;1 ft 1/2 in · 31.8 cm&quot;: less than one inch.</extracomment>
        <translation>%1 pol.</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The centimetres at the end of a tape-measure reading, %1 with one decimal (&quot;48.7&quot;), after the dot: &quot;1 ft 7 3/16 in · 48.7 cm&quot;.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 %2 in</source>
        <extracomment>Inches and sixteenths of a tape-measure reading: %1 the whole inches (1 to 11), %2 the fraction (&quot;3/16&quot;, &quot;1/2&quot;), so &quot;7 3/16 in&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;: a number with a fraction, never a whole count.</extracomment>
        <translation>%1 %2 pol.</translation>
    </message>
    <message numerus="yes">
        <source>%n ft</source>
        <extracomment>The whole feet of a tape-measure reading, as short as a tape measure writes it: &quot;1 ft&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;; the inches follow. Written on a tooltip.</extracomment>
        <translation>
            <numerusform>%n pé</numerusform>
            <numerusform>%n pés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in</source>
        <extracomment>Whole inches of a tape-measure reading (0 to 11), after the feet if any: &quot;7 in&quot; in &quot;1 ft 7 in · 45.7 cm&quot;, or alone: &quot;0 in · 0.0 cm&quot;.</extracomment>
        <translation>
            <numerusform>%n pol.</numerusform>
            <numerusform>%n pol.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 foot</source>
        <extracomment>One foot, as a voice says it in a tape-measure reading: &quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;.</extracomment>
        <translation>1 pé</translation>
    </message>
    <message numerus="yes">
        <source>%n feet</source>
        <extracomment>Whole feet (2 or more), as a voice says them in a tape-measure reading: &quot;2 feet and 7 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n pé</numerusform>
            <numerusform>%n pés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 inch</source>
        <extracomment>One inch, as a voice says it in a tape-measure reading: &quot;1 foot and 1 inch&quot;.</extracomment>
        <translation>1 polegada</translation>
    </message>
    <message numerus="yes">
        <source>%n inches</source>
        <extracomment>Whole inches (0, or 2 to 11), as a voice says them in a tape-measure reading: &quot;1 foot and 7 inches&quot;, &quot;0 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n polegada</numerusform>
            <numerusform>%n polegadas</numerusform>
        </translation>
    </message>
    <message>
        <source>half an inch</source>
        <extracomment>An item of a list: half an inch, as a voice says it in a tape-measure reading, after the feet and inches if any (&quot;1 foot, 7 inches and half an inch&quot;).</extracomment>
        <translation>meia polegada</translation>
    </message>
    <message>
        <source>a quarter of an inch</source>
        <extracomment>An item of a list: a quarter of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a quarter of an inch&quot;).</extracomment>
        <translation>um quarto de polegada</translation>
    </message>
    <message numerus="yes">
        <source>%n quarters of an inch</source>
        <extracomment>Quarters of an inch (%n is 3), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 quarters of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n quarto de polegada</numerusform>
            <numerusform>%n quartos de polegada</numerusform>
        </translation>
    </message>
    <message>
        <source>an eighth of an inch</source>
        <extracomment>An item of a list: an eighth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and an eighth of an inch&quot;).</extracomment>
        <translation>um oitavo de polegada</translation>
    </message>
    <message numerus="yes">
        <source>%n eighths of an inch</source>
        <extracomment>Eighths of an inch (%n is 3, 5 or 7), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 eighths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n oitavo de polegada</numerusform>
            <numerusform>%n oitavos de polegada</numerusform>
        </translation>
    </message>
    <message>
        <source>a sixteenth of an inch</source>
        <extracomment>An item of a list: a sixteenth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a sixteenth of an inch&quot;).</extracomment>
        <translation>um dezesseis avos de polegada</translation>
    </message>
    <message numerus="yes">
        <source>%n sixteenths of an inch</source>
        <extracomment>Sixteenths of an inch (%n is odd, 3 to 15), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n dezesseis avos de polegada</numerusform>
            <numerusform>%n dezesseis avos de polegada</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, or %2 centimetres</source>
        <extracomment>A tape-measure reading as a voice says it: %1 the feet and inches (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;), %2 the same length in centimetres, with one decimal (&quot;48.7&quot;).</extracomment>
        <translation>%1, ou seja, %2 centímetros</translation>
    </message>
    <message>
        <source>%1, or %2 metres</source>
        <extracomment>A tape-measure reading of a metre or more as a voice says it: %1 the feet and inches (&quot;133 feet, 8 inches and 9 sixteenths of an inch&quot;), %2 the same length in metres, with three decimals (&quot;40.756&quot;).</extracomment>
        <translation>%1, ou seja, %2 metros</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Salvar como PDF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Save the cutting sheet as PDF</source>
        <translation>Salvar a folha de corte como PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print system&apos;s library (libcups) could not be loaded.</source>
        <translation>A folha de corte não foi impressa: não foi possível carregar a biblioteca do sistema de impressão (libcups).</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the print server %1 did not answer within %n seconds of pressing Print; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>A folha de corte não foi impressa: o servidor de impressão %1 não respondeu em %n segundo depois do clique em “Imprimir”; verifique se ele está funcionando e se este computador consegue alcançá-lo, e clique de novo em “Imprimir”.</numerusform>
            <numerusform>A folha de corte não foi impressa: o servidor de impressão %1 não respondeu em %n segundos depois do clique em “Imprimir”; verifique se ele está funcionando e se este computador consegue alcançá-lo, e clique de novo em “Imprimir”.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again.</source>
        <extracomment>%1 is the program&apos;s name; %2 where it looked for the print server (a socket file or a host)</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão não pode ser alcançado, porque o serviço de impressão (CUPS) não está em execução neste computador (o %1 o procurou em %2); inicie-o e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server&apos;s host name (and port), another computer&apos;s</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão não pode ser alcançado: o servidor de impressão %1 não responde; verifique se ele está em execução e se este computador consegue alcançá-lo, e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 did not list its printers (%2).</source>
        <extracomment>%1 is the print server (a socket file, or host and port); %2 the print system&apos;s error, in English</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão %1 não listou suas impressoras (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again.</source>
        <extracomment>%1 is a printer&apos;s name; %2 the variable that names it (LPDEST or PRINTER); %3 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: não existe a impressora “%1”, a que %2 indica; defina %2 como uma das impressoras deste computador, ou remova a variável, e inicie o %3 de novo.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; choose one of this computer&apos;s %n printers as the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %n how many printers (two or more); %3 the first</extracomment>
        <translation>
            <numerusform>A folha de corte não foi impressa: a impressora padrão que %1 indica, “%2”, não existe, e este computador tem %n impressora; escolha-a como padrão (por exemplo: lpoptions -d %3) e clique de novo em “Imprimir”.</numerusform>
            <numerusform>A folha de corte não foi impressa: a impressora padrão que %1 indica, “%2”, não existe; escolha uma das %n impressoras deste computador como padrão (por exemplo: lpoptions -d %3) e clique de novo em “Imprimir”.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist, and no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names</extracomment>
        <translation>A folha de corte não foi impressa: a impressora padrão que %1 indica, “%2”, não existe, e não há nenhuma impressora configurada neste computador; adicione uma nas configurações de impressora e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <translation>A folha de corte não foi impressa: não há nenhuma impressora configurada neste computador; adicione uma nas configurações de impressora e clique de novo em “Imprimir”.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: no default printer is set up on this computer; choose one of its %n printers as the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%n is the printers there are (two or more); %1 the first of them</extracomment>
        <translation>
            <numerusform>A folha de corte não foi impressa: não há impressora padrão configurada neste computador, que tem %n impressora; escolha-a como padrão (por exemplo: lpoptions -d %1) e clique de novo em “Imprimir”.</numerusform>
            <numerusform>A folha de corte não foi impressa: não há impressora padrão configurada neste computador; escolha uma das suas %n impressoras como padrão (por exemplo: lpoptions -d %1) e clique de novo em “Imprimir”.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is not accepting jobs%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” não está aceitando trabalhos%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is paused%2; resume it and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” está pausada%2; retome-a e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão não permite que você imprima em “%1”%2; peça permissão para imprimir a quem cuida da impressora.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” não está mais no servidor de impressão%2; escolha outra impressora padrão e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” não aceita uma das opções definidas para ela%2; verifique as opções (lpoptions -p %1) e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again.</source>
        <extracomment>%1 is the print server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão sumiu enquanto recebia o trabalho%1; verifique se o serviço de impressão (CUPS) está em execução e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; refused the job%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” recusou o trabalho%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; cancelled the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” cancelou o trabalho.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; aborted the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: a impressora “%1” abortou o trabalho.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: printing was stopped, since %1 is ending.</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: a impressão foi interrompida, pois %1 está sendo encerrado.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi impressa: não há mais espaço na pasta temporária %1 para a página (%2); libere espaço, ou defina TMPDIR como uma pasta com espaço, e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: não é possível gravar na pasta temporária %1 (%2); defina TMPDIR como uma pasta gravável e inicie o %3 de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder that TMPDIR names has a path too long for this system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the system&apos;s own words for the error; %2 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: o caminho da pasta temporária que TMPDIR indica é longo demais para este sistema (%1); defina TMPDIR como um caminho mais curto, como /tmp, e inicie o %2 de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the temporary folder; %2 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: a pasta temporária %1 é um arquivo, não uma pasta; defina TMPDIR como uma pasta, como /tmp, e inicie o %2 de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be there, since %2 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the file on its path; %3 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: a pasta temporária %1 não pode existir, pois %2 é um arquivo, não uma pasta; defina TMPDIR como uma pasta, como /tmp, e inicie o %3 de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: a pasta temporária %1 não existe (%2); defina TMPDIR como uma pasta existente e inicie o %3 de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be written to the temporary folder %1 (%2).</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi impressa: não foi possível gravar a página na pasta temporária %1 (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page written to the temporary folder %1 came out incomplete; press Print again.</source>
        <extracomment>%1 is the temporary folder</extracomment>
        <translation>A folha de corte não foi impressa: a página gravada na pasta temporária %1 ficou incompleta; clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be started.</source>
        <translation>A folha de corte não foi impressa: não foi possível iniciar a página.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be finished.</source>
        <translation>A folha de corte não foi impressa: não foi possível concluir a página.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: there is no room left in the folder %1 for the file (%2); make room there, or choose another folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi salva: não há mais espaço na pasta %1 para o arquivo (%2); libere espaço, ou escolha outra pasta, e salve de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 cannot be written to (%2); choose a folder of your own, such as your home folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi salva: não é possível gravar na pasta %1 (%2); escolha uma pasta sua, como a sua pasta pessoal, e salve de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a folder; choose a name for the file and save again.</source>
        <extracomment>%1 is the full name chosen, which is a folder&apos;s</extracomment>
        <translation>A folha de corte não foi salva: %1 é uma pasta; escolha um nome para o arquivo e salve de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 does not exist (%2); choose a folder that exists and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi salva: a pasta %1 não existe (%2); escolha uma pasta existente e salve de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file could not be written to the folder %1 (%2).</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi salva: não foi possível gravar o arquivo na pasta %1 (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser closed without a file chosen; save again and choose a file.</source>
        <translation>A folha de corte não foi salva: o seletor de arquivos foi fechado sem que um arquivo fosse escolhido; salve de novo e escolha um arquivo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser chose %1, which is not a file on this computer; save again and choose a folder on this computer.</source>
        <extracomment>%1 is the place the file chooser gave, such as sftp://host/sheet.pdf</extracomment>
        <translation>A folha de corte não foi salva: o seletor de arquivos escolheu %1, que não é um arquivo deste computador; salve de novo e escolha uma pasta deste computador.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be started.</source>
        <translation>A folha de corte não foi salva: não foi possível iniciar a página.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be finished.</source>
        <translation>A folha de corte não foi salva: não foi possível concluir a página.</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1</source>
        <extracomment>Told to screen readers once the sheet is saved; %1 is the file&apos;s full path</extracomment>
        <translation>A folha de corte foi salva como %1</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1 on A4 paper, since the paper of this computer&apos;s settings, %2 by %3 mm, cannot hold it legibly</source>
        <extracomment>Told to screen readers once the sheet is saved on A4 paper in place of the paper of the computer&apos;s language settings, which is too small or too large for it; %1 is the file&apos;s full path, %2 and %3 that paper&apos;s width and height in millimetres.</extracomment>
        <translation>A folha de corte foi salva como %1 em papel A4, pois o papel das configurações deste computador, de %2 × %3 mm, não comporta a folha de forma legível</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a symbolic link that leads round in a loop and never reaches a file; choose another name and save again.</source>
        <extracomment>%1 is the full name chosen, a symbolic link</extracomment>
        <translation>A folha de corte não foi salva: %1 é um link simbólico que anda em círculo e nunca chega a um arquivo; escolha outro nome e salve de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is not an ordinary file but a device or a named pipe, and was left as it is; choose a name for a file and save again.</source>
        <extracomment>%1 is the full name of what the name chosen leads to</extracomment>
        <translation>A folha de corte não foi salva: %1 não é um arquivo comum, e sim um dispositivo ou um pipe nomeado, e foi deixado como estava; escolha um nome para um arquivo e salve de novo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser gave &quot;%1&quot;, which is not the full name of a file on this computer; save again and choose the file once more.</source>
        <extracomment>%1 is what the file chooser gave, as it gave it, which may be any text</extracomment>
        <translation>A folha de corte não foi salva: o seletor de arquivos deu “%1”, que não é o nome completo de um arquivo deste computador; salve de novo e escolha o arquivo mais uma vez.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 asks for a password, which %2 does not give; ask whoever looks after the print server to let you print without one.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the program&apos;s name</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão %1 pede uma senha, que o %2 não fornece; peça a quem administra o servidor de impressão que permita imprimir sem senha.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: what answers at %1 does not answer as a print server does; check that this is the print server&apos;s address and press Print again.</source>
        <extracomment>%1 is the print server&apos;s host and port, as CUPS_SERVER or the client settings name it</extracomment>
        <translation>A folha de corte não foi impressa: o que responde em %1 não responde como um servidor de impressão; verifique se este é o endereço do servidor de impressão e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 broke off the connection (%2); press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the system&apos;s own words for the error</extracomment>
        <translation>A folha de corte não foi impressa: o servidor de impressão %1 interrompeu a conexão (%2); clique de novo em “Imprimir”.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was sent to the printer &quot;%1&quot;, but the print server %2 did not confirm it within %n seconds of pressing Print; look in the printer&apos;s queue before you press Print again, since it may yet be printed.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>A folha de corte foi enviada à impressora “%1”, mas o servidor de impressão %2 não a confirmou em %n segundo depois do clique em “Imprimir”; veja a fila da impressora antes de clicar de novo em “Imprimir”, pois ela ainda pode ser impressa.</numerusform>
            <numerusform>A folha de corte foi enviada à impressora “%1”, mas o servidor de impressão %2 não a confirmou em %n segundos depois do clique em “Imprimir”; veja a fila da impressora antes de clicar de novo em “Imprimir”, pois ela ainda pode ser impressa.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; this computer has one printer, &quot;%3&quot;: make it the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %3 the one printer there is</extracomment>
        <translation>A folha de corte não foi impressa: a impressora padrão que %1 indica, “%2”, não existe; este computador tem uma só impressora, “%3”: escolha-a como padrão (por exemplo: lpoptions -d %3) e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no default printer is set up on this computer, which has one printer, &quot;%1&quot;: make it the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%1 is the one printer there is</extracomment>
        <translation>A folha de corte não foi impressa: não há impressora padrão configurada neste computador, que tem uma só impressora, “%1”: escolha-a como padrão (por exemplo: lpoptions -d %1) e clique de novo em “Imprimir”.</translation>
    </message>
    <message>
        <source>cutting-sheet.pdf</source>
        <extracomment>A file name: the one Save as PDF suggests, in the language&apos;s words, as a file name (&quot;fiche de coupe.pdf&quot;); it ends in &quot;.pdf&quot; and holds no &quot;/&quot;.</extracomment>
        <translation>folha de corte.pdf</translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is feet; short, it has little room.</extracomment>
        <translation> de pé, não em 12 polegadas</translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is inches.</extracomment>
        <translation>de polegada, não 1/32 de pol.</translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <extracomment>The comment line at the foot of the printed sheet; %1 is the author&apos;s e-mail address.</extracomment>
        <translation>Comentários por e-mail: %1</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after &quot;Length of Radial B-D in&quot; on the printed sheet, as after &quot;in&quot;.
----------
The unit word after &quot;Length of Radial A in&quot; on the printed sheet, as after &quot;in&quot;.</extracomment>
        <translation>pés</translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation>  B, C, D e E devem ficar a 45 graus; senão a ROE será afetada.</translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation>Corte a antena um pouco mais longa e ajuste a ROE. Lembre-se: dá para cortar, mas não emendar.</translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <extracomment>The start of a sentence that a second text ends on the same line: &quot; a foot not 12 inches&quot; (feet) or &quot;an inch Not 1/32 of an inch.&quot; (inches).</extracomment>
        <translation>Lembre-se de que os cálculos estão em 1/10 (décimos) </translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line of the printed sheet; Quorvin is the author&apos;s name.</extracomment>
        <translation>Programa de Quorvin</translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <extracomment>The heading of the printed sheet, above the frequency; about 18 letters fit.</extracomment>
        <translation>Frequência em MHz</translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <extracomment>The caption of length A on the printed sheet, for both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip. Name no part that is only one of the two (a leg, a whip). The unit word follows it, as after &quot;in&quot;.</extracomment>
        <translation>Compr. irradiante A em </translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D, each radial, on the printed sheet. The unit word follows it.</extracomment>
        <translation>Compr. de cada radial em </translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of a foot, not inches.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal feet, as one sentence of its own on one line, in place of the two labels the English sets: that the digits after the decimal mark are tenths of a foot, not inches (1.597 is not 1 foot 5.97 inches).</extracomment>
        <translation>Lembre-se: as casas decimais são décimos de pé, não polegadas.</translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of an inch, not 32nds of an inch.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal inches, as one sentence of its own on one line: that the digits after the decimal mark are tenths of an inch, not the 32nds of an inch a tape measure marks.</extracomment>
        <translation>Lembre-se: as casas decimais são décimos de polegada, não trinta e dois avos de polegada.</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 goes on running.</source>
        <extracomment>Below the reason in the box of a failure. %1 is the program&apos;s name (&quot;Zeltrop&quot;).</extracomment>
        <translation>%1 continua em execução.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <extracomment>The reason in the box of a failure, below what could not be completed.</extracomment>
        <translation>Não havia memória suficiente.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation>A janela “%1” não tem nenhum controle chamado %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <extracomment>A picture that could not be read, in the box of a failure; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the reason in the system&apos;s own words (for example &quot;Input/output error&quot;).</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: %3.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: there is no such file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: o arquivo não existe.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a regular file (a pipe, a device or a socket cannot hold a picture).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: não é um arquivo comum (um pipe, um dispositivo ou um socket não podem conter uma imagem).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is a folder, not a picture file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: é uma pasta, não um arquivo de imagem.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: permission to read it is denied.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a permissão para lê-lo foi negada.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the one other folder looked in.</extracomment>
        <translation>Não foi possível ler a imagem “%1” nem da pasta %2 nem de %3: o arquivo não existe.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3 or %4: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the other folders looked in but the last, parted by commas, and %4 the last of them.</extracomment>
        <translation>Não foi possível ler a imagem “%1” nem da pasta %2 nem de %3 nem de %4: o arquivo não existe.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the file is empty.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a JPEG or GIF picture.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: não é uma imagem JPEG ou GIF.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of Qt&apos;s picture reader, as they come.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a imagem está danificada ou é grande demais (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (damaged data).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a imagem está danificada (dados danificados).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of the picture decoder&apos;s warning, as they come.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a imagem está danificada (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged: its data ends early or is broken.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a imagem está danificada: seus dados terminam antes da hora ou estão corrompidos.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option as the user typed it (&quot;--bogus&quot;).</extracomment>
        <translation>%1: opção desconhecida “%2”; “%1 --help” lista as opções
</translation>
    </message>
    <message>
        <source>%1: unexpected value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes no value but was given one after &quot;=&quot; (&quot;--help&quot;).</extracomment>
        <translation>%1: valor inesperado depois de “%2”; “%1 --help” lista as opções
</translation>
    </message>
    <message>
        <source>%1: missing value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes a value but came last (&quot;-platform&quot;).</extracomment>
        <translation>%1: falta um valor depois de “%2”; “%1 --help” lista as opções
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (%1 takes no file or other argument); &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 a word given that is no option (&quot;stray&quot;).</extracomment>
        <translation>%1: argumento inesperado “%2” (%1 não aceita arquivo nem outro argumento); “%1 --help” lista as opções
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [QT-OPTION]...
</source>
        <extracomment>The first line of --help. %1 is the command&apos;s name (&quot;zeltrop&quot;); OPTION and QT-OPTION stand for options the user types.</extracomment>
        <translation>Uso: %1 [OPÇÃO]... [OPÇÃO-QT]...
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-qwindowgeometry GEOMETRY and -reverse; see %1.
</source>
        <extracomment>The end of --help. %1 is the program&apos;s manual page (&quot;zeltrop(1)&quot;), a name; NAME, DISPLAY and GEOMETRY stand for the values the user types after Qt&apos;s options.</extracomment>
        <translation>As opções do próprio Qt também são aceitas, entre elas -platform NOME,
-display TELA, -qwindowgeometry GEOMETRIA e -reverse; veja %1.
</translation>
    </message>
    <message>
        <source>%1 could not be completed.</source>
        <extracomment>The first line of the box of a failure. %1 is the caption of the button or option whose command failed (&quot;Calculate&quot;, &quot;Print&quot;), a name; the reason follows below.</extracomment>
        <translation>Não foi possível concluir o comando “%1”.</translation>
    </message>
    <message>
        <source>%1: the Wayland display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Wayland display (&quot;wayland-0&quot;).</extracomment>
        <translation>%1: não foi possível conectar à tela Wayland “%2”
</translation>
    </message>
    <message>
        <source>%1: no X display to open: DISPLAY is not set
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); DISPLAY is the variable&apos;s name, as it stands.</extracomment>
        <translation>%1: nenhuma tela X para abrir: a variável DISPLAY não está definida
</translation>
    </message>
    <message>
        <source>%1: the X display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of an X display (&quot;:0&quot;).</extracomment>
        <translation>%1: não foi possível conectar à tela X “%2”
</translation>
    </message>
    <message>
        <source>Starting %1 could not be completed.</source>
        <extracomment>The first line of the box of a failure while the program starts. %1 is the program&apos;s name (&quot;Zeltrop&quot;); the reason follows below.</extracomment>
        <translation>Não foi possível concluir a inicialização de %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3 by %4 pixels, where a picture may have at most %5).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 and %4 the picture&apos;s width and height and %5 the most pixels a picture may have, all numbers.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a imagem está danificada ou é grande demais (%3 × %4 pixels, sendo que uma imagem pode ter no máximo %5).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (it would take too long to decode).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder. A picture built up in more passes, or from more data, than any picture of its size needs.</extracomment>
        <translation>Não foi possível ler a imagem “%1” da pasta %2: a imagem está danificada ou é grande demais (decodificá-la levaria tempo demais).</translation>
    </message>
    <message>
        <source>%1: no platform to load: the name after -platform or in QT_QPA_PLATFORM is empty
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); -platform and QT_QPA_PLATFORM are an option&apos;s and a variable&apos;s names, as they stand.</extracomment>
        <translation>%1: nenhuma plataforma para carregar: o nome após -platform ou em QT_QPA_PLATFORM está vazio
</translation>
    </message>
    <message>
        <source>%1: the platform &apos;%2&apos; could not be loaded
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Qt platform plugin as the user gave it (&quot;xcb&quot;, &quot;wayland&quot;), after -platform or in QT_QPA_PLATFORM.</extracomment>
        <translation>%1: não foi possível carregar a plataforma “%2”
</translation>
    </message>
</context>
</TS>
