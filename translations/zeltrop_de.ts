<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>Antenna lengths to cut, for radio amateurs: a quarter-wave antenna with radials or a dipole.</source>
        <extracomment>The second line of --help: what the program is for.</extracomment>
        <translation>Antennenlängen zum Zuschneiden, für Funkamateure: eine Viertelwellenantenne mit Radials oder ein Dipol.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A label of its own: the line of --help for the option --help (-h), after the option&apos;s names.</extracomment>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A label of its own: the line of --help for the option --version (-v), after the option&apos;s names.</extracomment>
        <translation>die Version anzeigen und beenden</translation>
    </message>
</context>
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <extracomment>The box that refuses what was typed in the frequency box (MHz).</extracomment>
        <translation>Die Eingabe muss eine Zahl in MHz sein</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <extracomment>The quit question; %1 is the web address of the site that gave the diagrams. The three blanks part the question from the credit.</extracomment>
        <translation>Möchten Sie das Programm wirklich beenden?   Bilder mit freundlicher Genehmigung von %1</translation>
    </message>
    <message>
        <source>Question...</source>
        <extracomment>The title of the quit question&apos;s box.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <extracomment>What screen readers say the quarter-wave diagram shows.</extracomment>
        <translation>Viertelwellenantenne mit Radials: Strahler A senkrecht; vier Radials B, C, D und E, jedes 1,05-mal so lang wie A, um 45 Grad nach unten geneigt; Speisepunkt mit Koaxkabel den Mast hinunter</translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <extracomment>What screen readers say the dipole diagram shows.</extracomment>
        <translation>Dipol als Inverted-V: Länge A ist der ganze Draht, beide Schenkel zusammen; jeder Schenkel ist halb so lang wie A; Speisepunkt mit Koaxkabel den Mast hinunter</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button that computes the lengths; short: about 11 letters fit.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The button that prints the cutting sheet; short: about 10 letters fit.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that quits, after asking; short: about 8 letters fit.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dipole</source>
        <extracomment>The antenna type button of the dipole; short: about 12 letters fit.</extracomment>
        <translation>Dipol</translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <extracomment>The antenna type button of the quarter-wave antenna with radials; short: about 13 letters fit.</extracomment>
        <translation>Viertelwelle</translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <extracomment>The unit option: the lengths in decimal feet; about 18 letters fit.</extracomment>
        <translation>In Fuß rechnen</translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <extracomment>The unit option: the lengths in decimal inches; about 18 letters fit.</extracomment>
        <translation>In Zoll rechnen</translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation>Frequenz in Megahertz</translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation>Zuschnittblatt drucken</translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation>Längen in Dezimal-Fuß</translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation>Längen in Dezimal-Zoll</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation>Viertelwellenantenne mit Radials</translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation>Dipolantenne</translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation>Antennenskizze</translation>
    </message>
    <message>
        <source>Inches</source>
        <extracomment>The unit word after the captions &quot;Length of Radial A in&quot; and &quot;... B-D in&quot;, on the window and the printed sheet, as the unit stands after &quot;in&quot;.</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after the caption &quot;Length of Radial B-D in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;; the row is hidden for the dipole.
----------
The unit word after the caption &quot;Length of Radial A in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;.</extracomment>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line at the top right of the window; Quorvin is the author&apos;s name.</extracomment>
        <translation>Programm von Quorvin</translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D: each of the four radials of the quarter-wave antenna (the row is hidden for the dipole). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Länge je Radial in </translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <extracomment>The caption of length A, which serves both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip, both legs together. Name no part that is only one of the two (a leg, a whip). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Länge Strahler A in </translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <extracomment>The heading above the frequency box; about 22 letters fit.</extracomment>
        <translation>Frequenz in MHz eingeben</translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <extracomment>The instruction line across the top of the window.</extracomment>
        <translation>Sendefrequenz eingeben, dann die Antenne nach Anleitung auf Ihre Frequenz zuschneiden</translation>
    </message>
    <message>
        <source>Lengths cleared</source>
        <extracomment>Said by screen readers when the lengths on show are emptied.</extracomment>
        <translation>Längen gelöscht</translation>
    </message>
    <message>
        <source>The cutting sheet went to the printer %1</source>
        <extracomment>Said by screen readers after Print; %1 is the printer&apos;s name, quoted as the language quotes.</extracomment>
        <translation>Das Zuschnittblatt wurde an den Drucker „%1“ gesendet</translation>
    </message>
    <message>
        <source>No diagram: its picture file could not be read</source>
        <extracomment>What screen readers say of the diagram&apos;s place when its picture file could not be read.</extracomment>
        <translation>Keine Skizze: Die Bilddatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Your locale writes it as %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the other decimal mark (&quot;146.520&quot; where the comma is the mark): %1 is the same number as this locale writes it (&quot;146,52&quot;).</extracomment>
        <translation>So wird die Zahl hier geschrieben: %1</translation>
    </message>
    <message>
        <source>Length A in feet</source>
        <extracomment>The name screen readers give the figure of length A while the unit is feet.</extracomment>
        <translation>Länge A in Fuß</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in feet</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in feet.</extracomment>
        <translation>Länge B-D, jedes Radial, in Fuß</translation>
    </message>
    <message numerus="yes">
        <source>%1 feet</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;1.597&quot;, &quot;0.538&quot;); the form is chosen by its whole part (1 for &quot;1.597&quot;, 0 for &quot;0.538&quot;).</extracomment>
        <translation>
            <numerusform>%1 Fuß</numerusform>
            <numerusform>%1 Fuß</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A in inches</source>
        <extracomment>The name screen readers give the figure of length A while the unit is inches.</extracomment>
        <translation>Länge A in Zoll</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in inches</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in inches.</extracomment>
        <translation>Länge B-D, jedes Radial, in Zoll</translation>
    </message>
    <message numerus="yes">
        <source>%1 inches</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;19.164&quot;); the form is chosen by its whole part (19).</extracomment>
        <translation>
            <numerusform>%1 Zoll</numerusform>
            <numerusform>%1 Zoll</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A %1 ft, length B-D %2 ft</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;1.597&quot;, &quot;1.677&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Länge A %1 Fuß, Länge B-D %2 Fuß</translation>
    </message>
    <message>
        <source>Length A %1 ft</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;3.194&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Länge A %1 Fuß</translation>
    </message>
    <message>
        <source>%1 ft (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in feet: %1 the length as the window shows it (&quot;1.597&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 Fuß (%2)</translation>
    </message>
    <message>
        <source>Length A %1 in, length B-D %2 in</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;19.165&quot;, &quot;20.123&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Länge A %1 Zoll, Länge B-D %2 Zoll</translation>
    </message>
    <message>
        <source>Length A %1 in</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;38.329&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Länge A %1 Zoll</translation>
    </message>
    <message>
        <source>%1 in (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in inches: %1 the length as the window shows it (&quot;19.165&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 Zoll (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The first entry of a length&apos;s menu (a right click on the figure): copies the figure as shown.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy with the tape-measure reading</source>
        <extracomment>The second entry of a length&apos;s menu: copies the figure with its unit and what a tape measure reads for it (&quot;1.597 ft (1 ft 7 3/16 in · 48.7 cm)&quot;).</extracomment>
        <translation>Mit der Maßband-Angabe kopieren</translation>
    </message>
    <message>
        <source>Type the number without digit grouping: %1. A fraction takes the decimal mark %2.</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the locale&apos;s digit grouping mark before three digits (&quot;1.296&quot; in Brazil, which may mean 1296 or a fraction): %1 is the whole number without grouping (&quot;1296&quot;), %2 the locale&apos;s decimal mark, already in the language&apos;s quotation marks.</extracomment>
        <translation>Geben Sie die Zahl ohne Tausendertrennzeichen ein: %1. Nachkommastellen trennt hier das Komma %2.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The decimal mark named in the refusal&apos;s hint, in the language&apos;s quotation marks: %1 is the mark (&quot;,&quot; or &quot;.&quot;).</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Type the number in half-width digits: %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed in full-width digits (&quot;１４６．５２&quot;, as an input method types them): %1 is the same number in half-width digits (&quot;146.52&quot;).</extracomment>
        <translation>Geben Sie die Zahl in normal breiten Ziffern ein: %1</translation>
    </message>
    <message>
        <source>Length A %1</source>
        <extracomment>Said by screen readers after Calculate for the dipole: %1 is length A with its unit, as screen readers read the figure (&quot;3.194 feet&quot;).</extracomment>
        <translation>Länge A %1</translation>
    </message>
    <message>
        <source>Length A %1, each radial %2</source>
        <extracomment>Said by screen readers after Calculate for the quarter wave: %1 is length A with its unit, %2 that of each of the four radials, each as screen readers read the figure (&quot;1.597 feet&quot;, &quot;1.677 feet&quot;).</extracomment>
        <translation>Länge A %1, jedes Radial %2</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 in</source>
        <extracomment>A fraction of an inch alone in a tape-measure reading: %1 is &quot;1/2&quot;, &quot;3/16&quot; and the like, so &quot;1/2 in&quot; in &quot;1/2 in · 1.3 cm&quot; or &quot;1 ft 1/2 in · 31.8 cm&quot;: less than one inch.</extracomment>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The centimetres at the end of a tape-measure reading, %1 with one decimal (&quot;48.7&quot;), after the dot: &quot;1 ft 7 3/16 in · 48.7 cm&quot;.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 %2 in</source>
        <extracomment>Inches and sixteenths of a tape-measure reading: %1 the whole inches (1 to 11), %2 the fraction (&quot;3/16&quot;, &quot;1/2&quot;), so &quot;7 3/16 in&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;: a number with a fraction, never a whole count.</extracomment>
        <translation>%1 %2 Zoll</translation>
    </message>
    <message numerus="yes">
        <source>%n ft</source>
        <extracomment>The whole feet of a tape-measure reading, as short as a tape measure writes it: &quot;1 ft&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;; the inches follow. Written on a tooltip.</extracomment>
        <translation>
            <numerusform>%n Fuß</numerusform>
            <numerusform>%n Fuß</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in</source>
        <extracomment>Whole inches of a tape-measure reading (0 to 11), after the feet if any: &quot;7 in&quot; in &quot;1 ft 7 in · 45.7 cm&quot;, or alone: &quot;0 in · 0.0 cm&quot;.</extracomment>
        <translation>
            <numerusform>%n Zoll</numerusform>
            <numerusform>%n Zoll</numerusform>
        </translation>
    </message>
    <message>
        <source>1 foot</source>
        <extracomment>One foot, as a voice says it in a tape-measure reading: &quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;.</extracomment>
        <translation>1 Fuß</translation>
    </message>
    <message numerus="yes">
        <source>%n feet</source>
        <extracomment>Whole feet (2 or more), as a voice says them in a tape-measure reading: &quot;2 feet and 7 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n Fuß</numerusform>
            <numerusform>%n Fuß</numerusform>
        </translation>
    </message>
    <message>
        <source>1 inch</source>
        <extracomment>One inch, as a voice says it in a tape-measure reading: &quot;1 foot and 1 inch&quot;.</extracomment>
        <translation>1 Zoll</translation>
    </message>
    <message numerus="yes">
        <source>%n inches</source>
        <extracomment>Whole inches (0, or 2 to 11), as a voice says them in a tape-measure reading: &quot;1 foot and 7 inches&quot;, &quot;0 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n Zoll</numerusform>
            <numerusform>%n Zoll</numerusform>
        </translation>
    </message>
    <message>
        <source>half an inch</source>
        <extracomment>An item of a list: half an inch, as a voice says it in a tape-measure reading, after the feet and inches if any (&quot;1 foot, 7 inches and half an inch&quot;).</extracomment>
        <translation>ein halber Zoll</translation>
    </message>
    <message>
        <source>a quarter of an inch</source>
        <extracomment>An item of a list: a quarter of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a quarter of an inch&quot;).</extracomment>
        <translation>ein Viertelzoll</translation>
    </message>
    <message numerus="yes">
        <source>%n quarters of an inch</source>
        <extracomment>Quarters of an inch (%n is 3), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 quarters of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n Viertelzoll</numerusform>
            <numerusform>%n Viertelzoll</numerusform>
        </translation>
    </message>
    <message>
        <source>an eighth of an inch</source>
        <extracomment>An item of a list: an eighth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and an eighth of an inch&quot;).</extracomment>
        <translation>ein Achtelzoll</translation>
    </message>
    <message numerus="yes">
        <source>%n eighths of an inch</source>
        <extracomment>Eighths of an inch (%n is 3, 5 or 7), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 eighths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n Achtelzoll</numerusform>
            <numerusform>%n Achtelzoll</numerusform>
        </translation>
    </message>
    <message>
        <source>a sixteenth of an inch</source>
        <extracomment>An item of a list: a sixteenth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a sixteenth of an inch&quot;).</extracomment>
        <translation>ein Sechzehntelzoll</translation>
    </message>
    <message numerus="yes">
        <source>%n sixteenths of an inch</source>
        <extracomment>Sixteenths of an inch (%n is odd, 3 to 15), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n Sechzehntelzoll</numerusform>
            <numerusform>%n Sechzehntelzoll</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, or %2 centimetres</source>
        <extracomment>A tape-measure reading as a voice says it: %1 the feet and inches (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;), %2 the same length in centimetres, with one decimal (&quot;48.7&quot;).</extracomment>
        <translation>%1, das sind %2 Zentimeter</translation>
    </message>
    <message>
        <source>%1, or %2 metres</source>
        <extracomment>A tape-measure reading of a metre or more as a voice says it: %1 the feet and inches (&quot;133 feet, 8 inches and 9 sixteenths of an inch&quot;), %2 the same length in metres, with three decimals (&quot;40.756&quot;).</extracomment>
        <translation>%1, das sind %2 Meter</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save the cutting sheet as PDF</source>
        <translation>Das Zuschnittblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print system&apos;s library (libcups) could not be loaded.</source>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Die Bibliothek des Drucksystems (libcups) konnte nicht geladen werden.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the print server %1 did not answer within %n seconds of pressing Print; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver %1 hat nicht innerhalb von %n Sekunde nach dem Drücken auf Drucken geantwortet; prüfen Sie, ob er läuft und ob dieser Computer ihn erreicht, und drücken Sie dann erneut auf Drucken.</numerusform>
            <numerusform>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver %1 hat nicht innerhalb von %n Sekunden nach dem Drücken auf Drucken geantwortet; prüfen Sie, ob er läuft und ob dieser Computer ihn erreicht, und drücken Sie dann erneut auf Drucken.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again.</source>
        <extracomment>%1 is the program&apos;s name; %2 where it looked for the print server (a socket file or a host)</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver ist nicht erreichbar, weil der Druckdienst (CUPS) auf diesem Computer nicht läuft (%1 hat ihn unter %2 gesucht); starten Sie ihn und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server&apos;s host name (and port), another computer&apos;s</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver ist nicht erreichbar: Der Druckserver %1 antwortet nicht; prüfen Sie, ob er läuft und dieser Computer ihn erreichen kann, und drücken Sie dann erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 did not list its printers (%2).</source>
        <extracomment>%1 is the print server (a socket file, or host and port); %2 the print system&apos;s error, in English</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver %1 hat seine Drucker nicht aufgelistet (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again.</source>
        <extracomment>%1 is a printer&apos;s name; %2 the variable that names it (LPDEST or PRINTER); %3 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Es gibt keinen Drucker „%1“, den %2 nennt; setzen Sie %2 auf einen der Drucker dieses Computers oder entfernen Sie die Variable, und starten Sie %3 neu.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; choose one of this computer&apos;s %n printers as the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %n how many printers (two or more); %3 the first</extracomment>
        <translation>
            <numerusform>Das Zuschnittblatt wurde nicht gedruckt: Der Standarddrucker „%2“, den %1 nennt, existiert nicht; wählen Sie den %n Drucker dieses Computers als Standard (zum Beispiel: lpoptions -d %3) und drücken Sie erneut auf Drucken.</numerusform>
            <numerusform>Das Zuschnittblatt wurde nicht gedruckt: Der Standarddrucker „%2“, den %1 nennt, existiert nicht; wählen Sie einen der %n Drucker dieses Computers als Standard (zum Beispiel: lpoptions -d %3) und drücken Sie erneut auf Drucken.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist, and no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Standarddrucker „%2“, den %1 nennt, existiert nicht, und auf diesem Computer ist kein Drucker eingerichtet; fügen Sie in den Druckereinstellungen einen hinzu und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Auf diesem Computer ist kein Drucker eingerichtet; fügen Sie in den Druckereinstellungen einen hinzu und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: no default printer is set up on this computer; choose one of its %n printers as the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%n is the printers there are (two or more); %1 the first of them</extracomment>
        <translation>
            <numerusform>Das Zuschnittblatt wurde nicht gedruckt: Auf diesem Computer ist kein Standarddrucker eingerichtet; wählen Sie seinen %n Drucker als Standard (zum Beispiel: lpoptions -d %1) und drücken Sie erneut auf Drucken.</numerusform>
            <numerusform>Das Zuschnittblatt wurde nicht gedruckt: Auf diesem Computer ist kein Standarddrucker eingerichtet; wählen Sie einen seiner %n Drucker als Standard (zum Beispiel: lpoptions -d %1) und drücken Sie erneut auf Drucken.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is not accepting jobs%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ nimmt keine Aufträge an%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is paused%2; resume it and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ ist angehalten%2; setzen Sie ihn fort und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver lässt Sie nicht auf „%1“ drucken%2; bitten Sie den Betreuer des Druckers um das Recht zu drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ ist nicht mehr auf dem Druckserver%2; wählen Sie einen anderen Standarddrucker und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ akzeptiert eine der für ihn gesetzten Optionen nicht%2; prüfen Sie seine Optionen (lpoptions -p %1) und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again.</source>
        <extracomment>%1 is the print server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver war während der Annahme des Auftrags nicht mehr erreichbar%1; sorgen Sie dafür, dass der Druckdienst (CUPS) läuft, und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; refused the job%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ hat den Auftrag abgelehnt%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; cancelled the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ hat den Auftrag abgebrochen.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; aborted the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Drucker „%1“ hat den Auftrag mit einem Fehler beendet.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: printing was stopped, since %1 is ending.</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Das Drucken wurde abgebrochen, weil %1 beendet wird.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Im temporären Ordner %1 ist kein Platz mehr für die Seite (%2); schaffen Sie dort Platz oder setzen Sie TMPDIR auf einen Ordner mit freiem Platz und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: In den temporären Ordner %1 kann nicht geschrieben werden (%2); setzen Sie TMPDIR auf einen beschreibbaren Ordner und starten Sie %3 neu.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder that TMPDIR names has a path too long for this system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the system&apos;s own words for the error; %2 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Pfad des temporären Ordners, den TMPDIR nennt, ist für dieses System zu lang (%1); setzen Sie TMPDIR auf einen kürzeren Pfad, etwa /tmp, und starten Sie %2 neu.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the temporary folder; %2 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der temporäre Ordner %1 ist eine Datei, kein Ordner; setzen Sie TMPDIR auf einen Ordner, etwa /tmp, und starten Sie %2 neu.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be there, since %2 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the file on its path; %3 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der temporäre Ordner %1 kann dort nicht sein, denn %2 ist eine Datei, kein Ordner; setzen Sie TMPDIR auf einen Ordner, etwa /tmp, und starten Sie %3 neu.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der temporäre Ordner %1 existiert nicht (%2); setzen Sie TMPDIR auf einen vorhandenen Ordner und starten Sie %3 neu.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be written to the temporary folder %1 (%2).</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Die Seite konnte nicht in den temporären Ordner %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page written to the temporary folder %1 came out incomplete; press Print again.</source>
        <extracomment>%1 is the temporary folder</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Die in den temporären Ordner %1 geschriebene Seite ist unvollständig; drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be started.</source>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Die Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be finished.</source>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Die Seite konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: there is no room left in the folder %1 for the file (%2); make room there, or choose another folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Im Ordner %1 ist kein Platz mehr für die Datei (%2); schaffen Sie dort Platz oder wählen Sie einen anderen Ordner und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 cannot be written to (%2); choose a folder of your own, such as your home folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: In den Ordner %1 kann nicht geschrieben werden (%2); wählen Sie einen eigenen Ordner, etwa Ihren persönlichen Ordner, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a folder; choose a name for the file and save again.</source>
        <extracomment>%1 is the full name chosen, which is a folder&apos;s</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: %1 ist ein Ordner; wählen Sie einen Namen für die Datei und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 does not exist (%2); choose a folder that exists and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Der Ordner %1 existiert nicht (%2); wählen Sie einen vorhandenen Ordner und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file could not be written to the folder %1 (%2).</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Die Datei konnte nicht in den Ordner %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser closed without a file chosen; save again and choose a file.</source>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Die Dateiauswahl wurde geschlossen, ohne dass eine Datei gewählt wurde; speichern Sie erneut und wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser chose %1, which is not a file on this computer; save again and choose a folder on this computer.</source>
        <extracomment>%1 is the place the file chooser gave, such as sftp://host/sheet.pdf</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Die Dateiauswahl hat %1 gewählt, und das ist keine Datei auf diesem Computer; speichern Sie erneut und wählen Sie einen Ordner auf diesem Computer.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be started.</source>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Die Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be finished.</source>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Die Seite konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1</source>
        <extracomment>Told to screen readers once the sheet is saved; %1 is the file&apos;s full path</extracomment>
        <translation>Das Zuschnittblatt wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1 on A4 paper, since the paper of this computer&apos;s settings, %2 by %3 mm, cannot hold it legibly</source>
        <extracomment>Told to screen readers once the sheet is saved on A4 paper in place of the paper of the computer&apos;s language settings, which is too small or too large for it; %1 is the file&apos;s full path, %2 and %3 that paper&apos;s width and height in millimetres.</extracomment>
        <translation>Das Zuschnittblatt wurde als %1 auf A4-Papier gespeichert, da das Papier aus den Einstellungen dieses Computers, %2 × %3 mm, es nicht lesbar aufnehmen kann</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a symbolic link that leads round in a loop and never reaches a file; choose another name and save again.</source>
        <extracomment>%1 is the full name chosen, a symbolic link</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: %1 ist eine symbolische Verknüpfung, die im Kreis führt und nie bei einer Datei ankommt; wählen Sie einen anderen Namen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is not an ordinary file but a device or a named pipe, and was left as it is; choose a name for a file and save again.</source>
        <extracomment>%1 is the full name of what the name chosen leads to</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: %1 ist keine gewöhnliche Datei, sondern ein Gerät oder eine benannte Pipe, und wurde unverändert gelassen; wählen Sie einen Namen für eine Datei und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser gave &quot;%1&quot;, which is not the full name of a file on this computer; save again and choose the file once more.</source>
        <extracomment>%1 is what the file chooser gave, as it gave it, which may be any text</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gespeichert: Die Dateiauswahl hat „%1“ angegeben, und das ist nicht der vollständige Name einer Datei auf diesem Computer; speichern Sie erneut und wählen Sie die Datei noch einmal.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 asks for a password, which %2 does not give; ask whoever looks after the print server to let you print without one.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the program&apos;s name</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver %1 verlangt ein Passwort, das %2 nicht angibt; bitten Sie die Person, die den Druckserver betreut, Ihnen das Drucken ohne Passwort zu erlauben.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: what answers at %1 does not answer as a print server does; check that this is the print server&apos;s address and press Print again.</source>
        <extracomment>%1 is the print server&apos;s host and port, as CUPS_SERVER or the client settings name it</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Was unter %1 antwortet, antwortet nicht wie ein Druckserver; prüfen Sie, ob dies die Adresse des Druckservers ist, und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 broke off the connection (%2); press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the system&apos;s own words for the error</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Druckserver %1 hat die Verbindung abgebrochen (%2); drücken Sie erneut auf Drucken.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was sent to the printer &quot;%1&quot;, but the print server %2 did not confirm it within %n seconds of pressing Print; look in the printer&apos;s queue before you press Print again, since it may yet be printed.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>Das Zuschnittblatt wurde an den Drucker „%1“ gesendet, aber der Druckserver %2 hat es nicht innerhalb von %n Sekunde nach dem Drücken auf Drucken bestätigt; sehen Sie in der Warteschlange des Druckers nach, bevor Sie erneut auf Drucken drücken, denn es kann noch gedruckt werden.</numerusform>
            <numerusform>Das Zuschnittblatt wurde an den Drucker „%1“ gesendet, aber der Druckserver %2 hat es nicht innerhalb von %n Sekunden nach dem Drücken auf Drucken bestätigt; sehen Sie in der Warteschlange des Druckers nach, bevor Sie erneut auf Drucken drücken, denn es kann noch gedruckt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; this computer has one printer, &quot;%3&quot;: make it the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %3 the one printer there is</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Der Standarddrucker „%2“, den %1 nennt, existiert nicht; dieser Computer hat einen Drucker, „%3“: Machen Sie ihn zum Standard (zum Beispiel: lpoptions -d %3) und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no default printer is set up on this computer, which has one printer, &quot;%1&quot;: make it the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%1 is the one printer there is</extracomment>
        <translation>Das Zuschnittblatt wurde nicht gedruckt: Auf diesem Computer ist kein Standarddrucker eingerichtet, er hat einen Drucker, „%1“: Machen Sie ihn zum Standard (zum Beispiel: lpoptions -d %1) und drücken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>cutting-sheet.pdf</source>
        <extracomment>A file name: the one Save as PDF suggests, in the language&apos;s words, as a file name (&quot;fiche de coupe.pdf&quot;); it ends in &quot;.pdf&quot; and holds no &quot;/&quot;.</extracomment>
        <translation>Zuschnittblatt.pdf</translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is feet; short, it has little room.</extracomment>
        <translation> eines Fußes, nicht 12 Zoll</translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is inches.</extracomment>
        <translation>eines Zolls, nicht 1/32 Zoll.</translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <extracomment>The comment line at the foot of the printed sheet; %1 is the author&apos;s e-mail address.</extracomment>
        <translation>Hinweise per E-Mail: %1</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after &quot;Length of Radial B-D in&quot; on the printed sheet, as after &quot;in&quot;.
----------
The unit word after &quot;Length of Radial A in&quot; on the printed sheet, as after &quot;in&quot;.</extracomment>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation>  B, C, D und E sollten im 45-Grad-Winkel stehen, sonst leidet das SWR.</translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation>Antenne etwas länger zuschneiden und auf SWR abgleichen. Kürzen geht immer, verlängern nicht.</translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <extracomment>The start of a sentence that a second text ends on the same line: &quot; a foot not 12 inches&quot; (feet) or &quot;an inch Not 1/32 of an inch.&quot; (inches).</extracomment>
        <translation>Bitte denken Sie daran: Die Werte sind in 1/10 (Zehnteln) </translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line of the printed sheet; Quorvin is the author&apos;s name.</extracomment>
        <translation>Programm von Quorvin</translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <extracomment>The heading of the printed sheet, above the frequency; about 18 letters fit.</extracomment>
        <translation>Frequenz in MHz</translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <extracomment>The caption of length A on the printed sheet, for both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip. Name no part that is only one of the two (a leg, a whip). The unit word follows it, as after &quot;in&quot;.</extracomment>
        <translation>Länge Strahler A in </translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D, each radial, on the printed sheet. The unit word follows it.</extracomment>
        <translation>Länge je Radial in </translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of a foot, not inches.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal feet, as one sentence of its own on one line, in place of the two labels the English sets: that the digits after the decimal mark are tenths of a foot, not inches (1.597 is not 1 foot 5.97 inches).</extracomment>
        <translation>Beachten Sie: Die Nachkommastellen sind Zehntel eines Fußes, keine Zoll.</translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of an inch, not 32nds of an inch.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal inches, as one sentence of its own on one line: that the digits after the decimal mark are tenths of an inch, not the 32nds of an inch a tape measure marks.</extracomment>
        <translation>Beachten Sie: Die Nachkommastellen sind Zehntel eines Zolls, keine 32stel Zoll.</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 goes on running.</source>
        <extracomment>Below the reason in the box of a failure. %1 is the program&apos;s name (&quot;Zeltrop&quot;).</extracomment>
        <translation>%1 läuft weiter.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <extracomment>The reason in the box of a failure, below what could not be completed.</extracomment>
        <translation>Der Arbeitsspeicher reichte nicht aus.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation>Das Fenster „%1“ hat kein Steuerelement namens %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <extracomment>A picture that could not be read, in the box of a failure; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the reason in the system&apos;s own words (for example &quot;Input/output error&quot;).</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: %3.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: there is no such file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a regular file (a pipe, a device or a socket cannot hold a picture).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Es ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket kann kein Bild enthalten).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is a folder, not a picture file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Es ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: permission to read it is denied.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Die Berechtigung zum Lesen fehlt.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the one other folder looked in.</extracomment>
        <translation>Das Bild „%1“ konnte weder aus dem Ordner %2 noch aus %3 gelesen werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3 or %4: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the other folders looked in but the last, parted by commas, and %4 the last of them.</extracomment>
        <translation>Das Bild „%1“ konnte weder aus dem Ordner %2 noch aus %3 oder %4 gelesen werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the file is empty.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a JPEG or GIF picture.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Es ist kein JPEG- oder GIF-Bild.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of Qt&apos;s picture reader, as they come.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Das Bild ist beschädigt oder zu groß (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (damaged data).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Das Bild ist beschädigt (beschädigte Daten).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of the picture decoder&apos;s warning, as they come.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Das Bild ist beschädigt (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged: its data ends early or is broken.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Das Bild ist beschädigt: Seine Daten enden zu früh oder sind fehlerhaft.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option as the user typed it (&quot;--bogus&quot;).</extracomment>
        <translation>%1: unbekannte Option „%2“; „%1 --help“ listet die Optionen auf
</translation>
    </message>
    <message>
        <source>%1: unexpected value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes no value but was given one after &quot;=&quot; (&quot;--help&quot;).</extracomment>
        <translation>%1: unerwarteter Wert nach „%2“; „%1 --help“ listet die Optionen auf
</translation>
    </message>
    <message>
        <source>%1: missing value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes a value but came last (&quot;-platform&quot;).</extracomment>
        <translation>%1: fehlender Wert nach „%2“; „%1 --help“ listet die Optionen auf
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (%1 takes no file or other argument); &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 a word given that is no option (&quot;stray&quot;).</extracomment>
        <translation>%1: unerwartetes Argument „%2“ (%1 nimmt keine Datei und kein anderes Argument an); „%1 --help“ listet die Optionen auf
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [QT-OPTION]...
</source>
        <extracomment>The first line of --help. %1 is the command&apos;s name (&quot;zeltrop&quot;); OPTION and QT-OPTION stand for options the user types.</extracomment>
        <translation>Aufruf: %1 [OPTION]... [QT-OPTION]...
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-qwindowgeometry GEOMETRY and -reverse; see %1.
</source>
        <extracomment>The end of --help. %1 is the program&apos;s manual page (&quot;zeltrop(1)&quot;), a name; NAME, DISPLAY and GEOMETRY stand for the values the user types after Qt&apos;s options.</extracomment>
        <translation>Auch die Optionen von Qt werden angenommen, darunter -platform NAME,
-display DISPLAY, -qwindowgeometry GEOMETRIE und -reverse; siehe %1.
</translation>
    </message>
    <message>
        <source>%1 could not be completed.</source>
        <extracomment>The first line of the box of a failure. %1 is the caption of the button or option whose command failed (&quot;Calculate&quot;, &quot;Print&quot;), a name; the reason follows below.</extracomment>
        <translation>Der Befehl „%1“ konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>%1: the Wayland display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Wayland display (&quot;wayland-0&quot;).</extracomment>
        <translation>%1: das Wayland-Display „%2“ konnte nicht erreicht werden
</translation>
    </message>
    <message>
        <source>%1: no X display to open: DISPLAY is not set
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); DISPLAY is the variable&apos;s name, as it stands.</extracomment>
        <translation>%1: kein X-Display angegeben: DISPLAY ist nicht gesetzt
</translation>
    </message>
    <message>
        <source>%1: the X display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of an X display (&quot;:0&quot;).</extracomment>
        <translation>%1: das X-Display „%2“ konnte nicht erreicht werden
</translation>
    </message>
    <message>
        <source>Starting %1 could not be completed.</source>
        <extracomment>The first line of the box of a failure while the program starts. %1 is the program&apos;s name (&quot;Zeltrop&quot;); the reason follows below.</extracomment>
        <translation>Der Start von %1 konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3 by %4 pixels, where a picture may have at most %5).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 and %4 the picture&apos;s width and height and %5 the most pixels a picture may have, all numbers.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Das Bild ist beschädigt oder zu groß (%3 × %4 Pixel, ein Bild darf aber höchstens %5 Pixel haben).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (it would take too long to decode).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder. A picture built up in more passes, or from more data, than any picture of its size needs.</extracomment>
        <translation>Das Bild „%1“ konnte nicht aus dem Ordner %2 gelesen werden: Das Bild ist beschädigt oder zu groß (das Dekodieren würde zu lange dauern).</translation>
    </message>
    <message>
        <source>%1: no platform to load: the name after -platform or in QT_QPA_PLATFORM is empty
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); -platform and QT_QPA_PLATFORM are an option&apos;s and a variable&apos;s names, as they stand.</extracomment>
        <translation>%1: keine Plattform zu laden: der Name nach -platform oder in QT_QPA_PLATFORM ist leer
</translation>
    </message>
    <message>
        <source>%1: the platform &apos;%2&apos; could not be loaded
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Qt platform plugin as the user gave it (&quot;xcb&quot;, &quot;wayland&quot;), after -platform or in QT_QPA_PLATFORM.</extracomment>
        <translation>%1: die Plattform „%2“ konnte nicht geladen werden
</translation>
    </message>
</context>
</TS>
