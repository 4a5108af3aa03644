<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>app</name>
    <message>
        <source>Antenna lengths to cut, for radio amateurs: a quarter-wave antenna with radials or a dipole.</source>
        <extracomment>The second line of --help: what the program is for.</extracomment>
        <translation>Długości anten do przycięcia, dla krótkofalowców: antena ćwierćfalowa z przeciwwagami albo dipol.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A label of its own: the line of --help for the option --help (-h), after the option&apos;s names.</extracomment>
        <translation>wyświetla tę pomoc i kończy</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A label of its own: the line of --help for the option --version (-v), after the option&apos;s names.</extracomment>
        <translation>wyświetla wersję i kończy</translation>
    </message>
</context>
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <extracomment>The box that refuses what was typed in the frequency box (MHz).</extracomment>
        <translation>Wartość musi być liczbą w MHz</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <extracomment>The quit question; %1 is the web address of the site that gave the diagrams. The three blanks part the question from the credit.</extracomment>
        <translation>Czy na pewno chcesz zakończyć?   Rysunki dzięki uprzejmości %1</translation>
    </message>
    <message>
        <source>Question...</source>
        <extracomment>The title of the quit question&apos;s box.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <extracomment>What screen readers say the quarter-wave diagram shows.</extracomment>
        <translation>Antena ćwierćfalowa z przeciwwagami: promiennik A pionowo; cztery przeciwwagi B, C, D i E, każda 1,05 długości A, opadające pod kątem 45 stopni; punkt zasilania z kablem koncentrycznym wzdłuż masztu</translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <extracomment>What screen readers say the dipole diagram shows.</extracomment>
        <translation>Dipol w układzie odwróconego V: długość A to cały drut, oba ramiona razem; każde ramię ma połowę A; punkt zasilania z kablem koncentrycznym wzdłuż masztu</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button that computes the lengths; short: about 11 letters fit.</extracomment>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The button that prints the cutting sheet; short: about 10 letters fit.</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that quits, after asking; short: about 8 letters fit.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Dipole</source>
        <extracomment>The antenna type button of the dipole; short: about 12 letters fit.</extracomment>
        <translation>Dipol</translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <extracomment>The antenna type button of the quarter-wave antenna with radials; short: about 13 letters fit.</extracomment>
        <translation>Ćwierćfala</translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <extracomment>The unit option: the lengths in decimal feet; about 18 letters fit.</extracomment>
        <translation>Licz w stopach</translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <extracomment>The unit option: the lengths in decimal inches; about 18 letters fit.</extracomment>
        <translation>Licz w calach</translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation>Częstotliwość w megahercach</translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation>Drukuj kartę cięcia</translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation>Długości w stopach dziesiętnych</translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation>Długości w calach dziesiętnych</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation>Antena ćwierćfalowa z przeciwwagami</translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation>Antena dipolowa</translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation>Schemat anteny</translation>
    </message>
    <message>
        <source>Inches</source>
        <extracomment>The unit word after the captions &quot;Length of Radial A in&quot; and &quot;... B-D in&quot;, on the window and the printed sheet, as the unit stands after &quot;in&quot;.</extracomment>
        <translation>calach</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after the caption &quot;Length of Radial B-D in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;; the row is hidden for the dipole.
----------
The unit word after the caption &quot;Length of Radial A in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;.</extracomment>
        <translation>stopach</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line at the top right of the window; Quorvin is the author&apos;s name.</extracomment>
        <translation>Program: Quorvin</translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D: each of the four radials of the quarter-wave antenna (the row is hidden for the dipole). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Dł. przeciwwagi w </translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <extracomment>The caption of length A, which serves both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip, both legs together. Name no part that is only one of the two (a leg, a whip). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Dł. promiennika A w </translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <extracomment>The heading above the frequency box; about 22 letters fit.</extracomment>
        <translation>Podaj częstotliwość w MHz</translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <extracomment>The instruction line across the top of the window.</extracomment>
        <translation>Podaj częstotliwość nadawania, a potem przytnij antenę według wskazówek na swoją częstotliwość</translation>
    </message>
    <message>
        <source>Lengths cleared</source>
        <extracomment>Said by screen readers when the lengths on show are emptied.</extracomment>
        <translation>Długości wyczyszczone</translation>
    </message>
    <message>
        <source>The cutting sheet went to the printer %1</source>
        <extracomment>Said by screen readers after Print; %1 is the printer&apos;s name, quoted as the language quotes.</extracomment>
        <translation>Karta cięcia została wysłana do drukarki „%1”</translation>
    </message>
    <message>
        <source>No diagram: its picture file could not be read</source>
        <extracomment>What screen readers say of the diagram&apos;s place when its picture file could not be read.</extracomment>
        <translation>Brak schematu: nie udało się odczytać jego pliku obrazu</translation>
    </message>
    <message>
        <source>Your locale writes it as %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the other decimal mark (&quot;146.520&quot; where the comma is the mark): %1 is the same number as this locale writes it (&quot;146,52&quot;).</extracomment>
        <translation>Tutaj tę liczbę zapisuje się tak: %1</translation>
    </message>
    <message>
        <source>Length A in feet</source>
        <extracomment>The name screen readers give the figure of length A while the unit is feet.</extracomment>
        <translation>Długość A w stopach</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in feet</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in feet.</extracomment>
        <translation>Długość B-D, każda przeciwwaga, w stopach</translation>
    </message>
    <message numerus="yes">
        <source>%1 feet</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;1.597&quot;, &quot;0.538&quot;); the form is chosen by its whole part (1 for &quot;1.597&quot;, 0 for &quot;0.538&quot;).</extracomment>
        <translation>
            <numerusform>%1 stopy</numerusform>
            <numerusform>%1 stopy</numerusform>
            <numerusform>%1 stopy</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A in inches</source>
        <extracomment>The name screen readers give the figure of length A while the unit is inches.</extracomment>
        <translation>Długość A w calach</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in inches</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in inches.</extracomment>
        <translation>Długość B-D, każda przeciwwaga, w calach</translation>
    </message>
    <message numerus="yes">
        <source>%1 inches</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;19.164&quot;); the form is chosen by its whole part (19).</extracomment>
        <translation>
            <numerusform>%1 cala</numerusform>
            <numerusform>%1 cala</numerusform>
            <numerusform>%1 cala</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A %1 ft, length B-D %2 ft</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;1.597&quot;, &quot;1.677&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Długość A %1 stopy, długość B-D %2 stopy</translation>
    </message>
    <message>
        <source>Length A %1 ft</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;3.194&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Długość A %1 stopy</translation>
    </message>
    <message>
        <source>%1 ft (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in feet: %1 the length as the window shows it (&quot;1.597&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 stopy (%2)</translation>
    </message>
    <message>
        <source>Length A %1 in, length B-D %2 in</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;19.165&quot;, &quot;20.123&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Długość A %1 cala, długość B-D %2 cala</translation>
    </message>
    <message>
        <source>Length A %1 in</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;38.329&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Długość A %1 cala</translation>
    </message>
    <message>
        <source>%1 in (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in inches: %1 the length as the window shows it (&quot;19.165&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 cala (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The first entry of a length&apos;s menu (a right click on the figure): copies the figure as shown.</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy with the tape-measure reading</source>
        <extracomment>The second entry of a length&apos;s menu: copies the figure with its unit and what a tape measure reads for it (&quot;1.597 ft (1 ft 7 3/16 in · 48.7 cm)&quot;).</extracomment>
        <translation>Kopiuj z odczytem z taśmy mierniczej</translation>
    </message>
    <message>
        <source>Type the number without digit grouping: %1. A fraction takes the decimal mark %2.</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the locale&apos;s digit grouping mark before three digits (&quot;1.296&quot; in Brazil, which may mean 1296 or a fraction): %1 is the whole number without grouping (&quot;1296&quot;), %2 the locale&apos;s decimal mark, already in the language&apos;s quotation marks.</extracomment>
        <translation>Wpisz liczbę bez separatora tysięcy: %1. Część ułamkową oddziela tu znak %2.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The decimal mark named in the refusal&apos;s hint, in the language&apos;s quotation marks: %1 is the mark (&quot;,&quot; or &quot;.&quot;).</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Type the number in half-width digits: %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed in full-width digits (&quot;１４６．５２&quot;, as an input method types them): %1 is the same number in half-width digits (&quot;146.52&quot;).</extracomment>
        <translation>Wpisz liczbę cyframi o zwykłej szerokości: %1</translation>
    </message>
    <message>
        <source>Length A %1</source>
        <extracomment>Said by screen readers after Calculate for the dipole: %1 is length A with its unit, as screen readers read the figure (&quot;3.194 feet&quot;).</extracomment>
        <translation>Długość A %1</translation>
    </message>
    <message>
        <source>Length A %1, each radial %2</source>
        <extracomment>Said by screen readers after Calculate for the quarter wave: %1 is length A with its unit, %2 that of each of the four radials, each as screen readers read the figure (&quot;1.597 feet&quot;, &quot;1.677 feet&quot;).</extracomment>
        <translation>Długość A %1, każda przeciwwaga %2</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 in</source>
        <extracomment>A fraction of an inch alone in a tape-measure reading: %1 is &quot;1/2&quot;, &quot;3/16&quot; and the like, so &quot;1/2 in&quot; in &quot;1/2 in · 1.3 cm&quot; or &quot;1 ft 1/2 in · 31.8 cm&quot;: less than one inch.</extracomment>
        <translation>%1 cala</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The centimetres at the end of a tape-measure reading, %1 with one decimal (&quot;48.7&quot;), after the dot: &quot;1 ft 7 3/16 in · 48.7 cm&quot;.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 %2 in</source>
        <extracomment>Inches and sixteenths of a tape-measure reading: %1 the whole inches (1 to 11), %2 the fraction (&quot;3/16&quot;, &quot;1/2&quot;), so &quot;7 3/16 in&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;: a number with a fraction, never a whole count.</extracomment>
        <translation>%1 %2 cala</translation>
    </message>
    <message numerus="yes">
        <source>%n ft</source>
        <extracomment>The whole feet of a tape-measure reading, as short as a tape measure writes it: &quot;1 ft&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;; the inches follow. Written on a tooltip.</extracomment>
        <translation>
            <numerusform>%n stopa</numerusform>
            <numerusform>%n stopy</numerusform>
            <numerusform>%n stóp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in</source>
        <extracomment>Whole inches of a tape-measure reading (0 to 11), after the feet if any: &quot;7 in&quot; in &quot;1 ft 7 in · 45.7 cm&quot;, or alone: &quot;0 in · 0.0 cm&quot;.</extracomment>
        <translation>
            <numerusform>%n cal</numerusform>
            <numerusform>%n cale</numerusform>
            <numerusform>%n cali</numerusform>
        </translation>
    </message>
    <message>
        <source>1 foot</source>
        <extracomment>One foot, as a voice says it in a tape-measure reading: &quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;.</extracomment>
        <translation>1 stopa</translation>
    </message>
    <message numerus="yes">
        <source>%n feet</source>
        <extracomment>Whole feet (2 or more), as a voice says them in a tape-measure reading: &quot;2 feet and 7 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n stopa</numerusform>
            <numerusform>%n stopy</numerusform>
            <numerusform>%n stóp</numerusform>
        </translation>
    </message>
    <message>
        <source>1 inch</source>
        <extracomment>One inch, as a voice says it in a tape-measure reading: &quot;1 foot and 1 inch&quot;.</extracomment>
        <translation>1 cal</translation>
    </message>
    <message numerus="yes">
        <source>%n inches</source>
        <extracomment>Whole inches (0, or 2 to 11), as a voice says them in a tape-measure reading: &quot;1 foot and 7 inches&quot;, &quot;0 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n cal</numerusform>
            <numerusform>%n cale</numerusform>
            <numerusform>%n cali</numerusform>
        </translation>
    </message>
    <message>
        <source>half an inch</source>
        <extracomment>An item of a list: half an inch, as a voice says it in a tape-measure reading, after the feet and inches if any (&quot;1 foot, 7 inches and half an inch&quot;).</extracomment>
        <translation>pół cala</translation>
    </message>
    <message>
        <source>a quarter of an inch</source>
        <extracomment>An item of a list: a quarter of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a quarter of an inch&quot;).</extracomment>
        <translation>jedna czwarta cala</translation>
    </message>
    <message numerus="yes">
        <source>%n quarters of an inch</source>
        <extracomment>Quarters of an inch (%n is 3), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 quarters of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n czwarta cala</numerusform>
            <numerusform>%n czwarte cala</numerusform>
            <numerusform>%n czwartych cala</numerusform>
        </translation>
    </message>
    <message>
        <source>an eighth of an inch</source>
        <extracomment>An item of a list: an eighth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and an eighth of an inch&quot;).</extracomment>
        <translation>jedna ósma cala</translation>
    </message>
    <message numerus="yes">
        <source>%n eighths of an inch</source>
        <extracomment>Eighths of an inch (%n is 3, 5 or 7), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 eighths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n ósma cala</numerusform>
            <numerusform>%n ósme cala</numerusform>
            <numerusform>%n ósmych cala</numerusform>
        </translation>
    </message>
    <message>
        <source>a sixteenth of an inch</source>
        <extracomment>An item of a list: a sixteenth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a sixteenth of an inch&quot;).</extracomment>
        <translation>jedna szesnasta cala</translation>
    </message>
    <message numerus="yes">
        <source>%n sixteenths of an inch</source>
        <extracomment>Sixteenths of an inch (%n is odd, 3 to 15), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n szesnasta cala</numerusform>
            <numerusform>%n szesnaste cala</numerusform>
            <numerusform>%n szesnastych cala</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, or %2 centimetres</source>
        <extracomment>A tape-measure reading as a voice says it: %1 the feet and inches (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;), %2 the same length in centimetres, with one decimal (&quot;48.7&quot;).</extracomment>
        <translation>%1, czyli %2 centymetra</translation>
    </message>
    <message>
        <source>%1, or %2 metres</source>
        <extracomment>A tape-measure reading of a metre or more as a voice says it: %1 the feet and inches (&quot;133 feet, 8 inches and 9 sixteenths of an inch&quot;), %2 the same length in metres, with three decimals (&quot;40.756&quot;).</extracomment>
        <translation>%1, czyli %2 metra</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Save the cutting sheet as PDF</source>
        <translation>Zapisz kartę cięcia jako PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print system&apos;s library (libcups) could not be loaded.</source>
        <translation>Karta cięcia nie została wydrukowana: nie udało się wczytać biblioteki systemu drukowania (libcups).</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the print server %1 did not answer within %n seconds of pressing Print; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>Karta cięcia nie została wydrukowana: serwer wydruku %1 nie odpowiedział w ciągu %n sekundy od naciśnięcia Drukuj; sprawdź, czy działa i czy ten komputer może się z nim połączyć, a potem ponownie naciśnij Drukuj.</numerusform>
            <numerusform>Karta cięcia nie została wydrukowana: serwer wydruku %1 nie odpowiedział w ciągu %n sekund od naciśnięcia Drukuj; sprawdź, czy działa i czy ten komputer może się z nim połączyć, a potem ponownie naciśnij Drukuj.</numerusform>
            <numerusform>Karta cięcia nie została wydrukowana: serwer wydruku %1 nie odpowiedział w ciągu %n sekund od naciśnięcia Drukuj; sprawdź, czy działa i czy ten komputer może się z nim połączyć, a potem ponownie naciśnij Drukuj.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again.</source>
        <extracomment>%1 is the program&apos;s name; %2 where it looked for the print server (a socket file or a host)</extracomment>
        <translation>Karta cięcia nie została wydrukowana: nie można połączyć się z serwerem wydruku, bo usługa drukowania (CUPS) nie działa na tym komputerze (%1 szukał jej pod adresem %2); uruchom ją i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server&apos;s host name (and port), another computer&apos;s</extracomment>
        <translation>Karta cięcia nie została wydrukowana: nie można połączyć się z serwerem wydruku: serwer wydruku %1 nie odpowiada; sprawdź, czy działa i czy ten komputer ma do niego dostęp, a potem ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 did not list its printers (%2).</source>
        <extracomment>%1 is the print server (a socket file, or host and port); %2 the print system&apos;s error, in English</extracomment>
        <translation>Karta cięcia nie została wydrukowana: serwer wydruku %1 nie podał listy drukarek (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again.</source>
        <extracomment>%1 is a printer&apos;s name; %2 the variable that names it (LPDEST or PRINTER); %3 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: nie ma drukarki „%1”, którą wskazuje %2; ustaw w %2 jedną z drukarek tego komputera albo usuń tę zmienną i uruchom %3 ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; choose one of this computer&apos;s %n printers as the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %n how many printers (two or more); %3 the first</extracomment>
        <translation>
            <numerusform>Karta cięcia nie została wydrukowana: drukarka domyślna „%2”, którą wskazuje %1, nie istnieje, a ten komputer ma %n drukarkę; ustaw ją jako domyślną (na przykład: lpoptions -d %3) i ponownie naciśnij Drukuj.</numerusform>
            <numerusform>Karta cięcia nie została wydrukowana: drukarka domyślna „%2”, którą wskazuje %1, nie istnieje; wybierz jako domyślną jedną z %n drukarek tego komputera (na przykład: lpoptions -d %3) i ponownie naciśnij Drukuj.</numerusform>
            <numerusform>Karta cięcia nie została wydrukowana: drukarka domyślna „%2”, którą wskazuje %1, nie istnieje; wybierz jako domyślną jedną z %n drukarek tego komputera (na przykład: lpoptions -d %3) i ponownie naciśnij Drukuj.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist, and no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka domyślna „%2”, którą wskazuje %1, nie istnieje, a na tym komputerze nie skonfigurowano żadnej drukarki; dodaj drukarkę w ustawieniach drukarek i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <translation>Karta cięcia nie została wydrukowana: na tym komputerze nie skonfigurowano żadnej drukarki; dodaj drukarkę w ustawieniach drukarek i ponownie naciśnij Drukuj.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: no default printer is set up on this computer; choose one of its %n printers as the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%n is the printers there are (two or more); %1 the first of them</extracomment>
        <translation>
            <numerusform>Karta cięcia nie została wydrukowana: na tym komputerze nie ustawiono drukarki domyślnej, a ma on %n drukarkę; ustaw ją jako domyślną (na przykład: lpoptions -d %1) i ponownie naciśnij Drukuj.</numerusform>
            <numerusform>Karta cięcia nie została wydrukowana: na tym komputerze nie ustawiono drukarki domyślnej; wybierz jako domyślną jedną z jego %n drukarek (na przykład: lpoptions -d %1) i ponownie naciśnij Drukuj.</numerusform>
            <numerusform>Karta cięcia nie została wydrukowana: na tym komputerze nie ustawiono drukarki domyślnej; wybierz jako domyślną jedną z jego %n drukarek (na przykład: lpoptions -d %1) i ponownie naciśnij Drukuj.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is not accepting jobs%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka „%1” nie przyjmuje zadań%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is paused%2; resume it and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka „%1” jest wstrzymana%2; wznów ją i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: serwer wydruku nie pozwala drukować na „%1”%2; poproś opiekuna drukarki o prawo do drukowania.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarki „%1” nie ma już na serwerze wydruku%2; wybierz inną drukarkę domyślną i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka „%1” nie przyjmuje jednej z ustawionych dla niej opcji%2; sprawdź jej opcje (lpoptions -p %1) i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again.</source>
        <extracomment>%1 is the print server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: serwer wydruku zniknął w trakcie przyjmowania zadania%1; upewnij się, że usługa drukowania (CUPS) działa, i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; refused the job%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka „%1” odrzuciła zadanie%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; cancelled the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka „%1” anulowała zadanie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; aborted the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka „%1” przerwała zadanie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: printing was stopped, since %1 is ending.</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukowanie przerwano, bo %1 kończy pracę.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została wydrukowana: w folderze tymczasowym %1 zabrakło miejsca na stronę (%2); zwolnij tam miejsce albo ustaw TMPDIR na folder z wolnym miejscem i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: nie można zapisywać w folderze tymczasowym %1 (%2); ustaw TMPDIR na folder z prawem zapisu i uruchom %3 ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder that TMPDIR names has a path too long for this system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the system&apos;s own words for the error; %2 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: ścieżka folderu tymczasowego wskazanego przez TMPDIR jest za długa dla tego systemu (%1); ustaw TMPDIR na krótszą ścieżkę, np. /tmp, i uruchom %2 ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the temporary folder; %2 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: folder tymczasowy %1 jest plikiem, a nie folderem; ustaw TMPDIR na folder, np. /tmp, i uruchom %2 ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be there, since %2 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the file on its path; %3 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: folder tymczasowy %1 nie może istnieć, bo %2 jest plikiem, a nie folderem; ustaw TMPDIR na folder, np. /tmp, i uruchom %3 ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: folder tymczasowy %1 nie istnieje (%2); ustaw TMPDIR na istniejący folder i uruchom %3 ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be written to the temporary folder %1 (%2).</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została wydrukowana: nie udało się zapisać strony w folderze tymczasowym %1 (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page written to the temporary folder %1 came out incomplete; press Print again.</source>
        <extracomment>%1 is the temporary folder</extracomment>
        <translation>Karta cięcia nie została wydrukowana: strona zapisana w folderze tymczasowym %1 jest niekompletna; ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be started.</source>
        <translation>Karta cięcia nie została wydrukowana: nie udało się rozpocząć strony.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be finished.</source>
        <translation>Karta cięcia nie została wydrukowana: nie udało się dokończyć strony.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: there is no room left in the folder %1 for the file (%2); make room there, or choose another folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została zapisana: w folderze %1 zabrakło miejsca na plik (%2); zwolnij tam miejsce albo wybierz inny folder i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 cannot be written to (%2); choose a folder of your own, such as your home folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została zapisana: nie można zapisywać w folderze %1 (%2); wybierz własny folder, np. folder domowy, i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a folder; choose a name for the file and save again.</source>
        <extracomment>%1 is the full name chosen, which is a folder&apos;s</extracomment>
        <translation>Karta cięcia nie została zapisana: %1 jest folderem; wybierz nazwę pliku i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 does not exist (%2); choose a folder that exists and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została zapisana: folder %1 nie istnieje (%2); wybierz istniejący folder i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file could not be written to the folder %1 (%2).</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została zapisana: nie udało się zapisać pliku w folderze %1 (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser closed without a file chosen; save again and choose a file.</source>
        <translation>Karta cięcia nie została zapisana: okno wyboru pliku zamknęło się bez wybrania pliku; zapisz ponownie i wybierz plik.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser chose %1, which is not a file on this computer; save again and choose a folder on this computer.</source>
        <extracomment>%1 is the place the file chooser gave, such as sftp://host/sheet.pdf</extracomment>
        <translation>Karta cięcia nie została zapisana: w oknie wyboru pliku wybrano %1, a to nie jest plik na tym komputerze; zapisz ponownie i wybierz folder na tym komputerze.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be started.</source>
        <translation>Karta cięcia nie została zapisana: nie udało się rozpocząć strony.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be finished.</source>
        <translation>Karta cięcia nie została zapisana: nie udało się dokończyć strony.</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1</source>
        <extracomment>Told to screen readers once the sheet is saved; %1 is the file&apos;s full path</extracomment>
        <translation>Karta cięcia została zapisana jako %1</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1 on A4 paper, since the paper of this computer&apos;s settings, %2 by %3 mm, cannot hold it legibly</source>
        <extracomment>Told to screen readers once the sheet is saved on A4 paper in place of the paper of the computer&apos;s language settings, which is too small or too large for it; %1 is the file&apos;s full path, %2 and %3 that paper&apos;s width and height in millimetres.</extracomment>
        <translation>Karta cięcia została zapisana jako %1 na papierze A4, ponieważ papier z ustawień tego komputera, %2 × %3 mm, nie pomieści jej czytelnie</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a symbolic link that leads round in a loop and never reaches a file; choose another name and save again.</source>
        <extracomment>%1 is the full name chosen, a symbolic link</extracomment>
        <translation>Karta cięcia nie została zapisana: %1 jest dowiązaniem symbolicznym, które prowadzi w kółko i nigdy nie dochodzi do pliku; wybierz inną nazwę i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is not an ordinary file but a device or a named pipe, and was left as it is; choose a name for a file and save again.</source>
        <extracomment>%1 is the full name of what the name chosen leads to</extracomment>
        <translation>Karta cięcia nie została zapisana: %1 nie jest zwykłym plikiem, lecz urządzeniem lub potokiem nazwanym, więc pozostawiono go bez zmian; wybierz nazwę pliku i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser gave &quot;%1&quot;, which is not the full name of a file on this computer; save again and choose the file once more.</source>
        <extracomment>%1 is what the file chooser gave, as it gave it, which may be any text</extracomment>
        <translation>Karta cięcia nie została zapisana: okno wyboru pliku podało „%1”, a to nie jest pełna nazwa pliku na tym komputerze; zapisz ponownie i wybierz plik jeszcze raz.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 asks for a password, which %2 does not give; ask whoever looks after the print server to let you print without one.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the program&apos;s name</extracomment>
        <translation>Karta cięcia nie została wydrukowana: serwer wydruku %1 żąda hasła, którego %2 nie podaje; poproś osobę zarządzającą serwerem wydruku o zezwolenie na drukowanie bez hasła.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: what answers at %1 does not answer as a print server does; check that this is the print server&apos;s address and press Print again.</source>
        <extracomment>%1 is the print server&apos;s host and port, as CUPS_SERVER or the client settings name it</extracomment>
        <translation>Karta cięcia nie została wydrukowana: to, co odpowiada pod adresem %1, nie odpowiada jak serwer wydruku; sprawdź, czy to adres serwera wydruku, i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 broke off the connection (%2); press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the system&apos;s own words for the error</extracomment>
        <translation>Karta cięcia nie została wydrukowana: serwer wydruku %1 zerwał połączenie (%2); ponownie naciśnij Drukuj.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was sent to the printer &quot;%1&quot;, but the print server %2 did not confirm it within %n seconds of pressing Print; look in the printer&apos;s queue before you press Print again, since it may yet be printed.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>Karta cięcia została wysłana do drukarki „%1”, ale serwer wydruku %2 nie potwierdził jej w ciągu %n sekundy od naciśnięcia Drukuj; zajrzyj do kolejki drukarki, zanim ponownie naciśniesz Drukuj, bo może jeszcze zostać wydrukowana.</numerusform>
            <numerusform>Karta cięcia została wysłana do drukarki „%1”, ale serwer wydruku %2 nie potwierdził jej w ciągu %n sekund od naciśnięcia Drukuj; zajrzyj do kolejki drukarki, zanim ponownie naciśniesz Drukuj, bo może jeszcze zostać wydrukowana.</numerusform>
            <numerusform>Karta cięcia została wysłana do drukarki „%1”, ale serwer wydruku %2 nie potwierdził jej w ciągu %n sekund od naciśnięcia Drukuj; zajrzyj do kolejki drukarki, zanim ponownie naciśniesz Drukuj, bo może jeszcze zostać wydrukowana.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; this computer has one printer, &quot;%3&quot;: make it the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %3 the one printer there is</extracomment>
        <translation>Karta cięcia nie została wydrukowana: drukarka domyślna „%2”, którą wskazuje %1, nie istnieje; ten komputer ma jedną drukarkę, „%3”: ustaw ją jako domyślną (na przykład: lpoptions -d %3) i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no default printer is set up on this computer, which has one printer, &quot;%1&quot;: make it the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%1 is the one printer there is</extracomment>
        <translation>Karta cięcia nie została wydrukowana: na tym komputerze, który ma jedną drukarkę, „%1”, nie ustawiono drukarki domyślnej: ustaw ją jako domyślną (na przykład: lpoptions -d %1) i ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>cutting-sheet.pdf</source>
        <extracomment>A file name: the one Save as PDF suggests, in the language&apos;s words, as a file name (&quot;fiche de coupe.pdf&quot;); it ends in &quot;.pdf&quot; and holds no &quot;/&quot;.</extracomment>
        <translation>karta cięcia.pdf</translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is feet; short, it has little room.</extracomment>
        <translation> stopy, a nie w 12 calach</translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is inches.</extracomment>
        <translation>cala, a nie w 1/32 cala.</translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <extracomment>The comment line at the foot of the printed sheet; %1 is the author&apos;s e-mail address.</extracomment>
        <translation>Uwagi na e-mail: %1</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after &quot;Length of Radial B-D in&quot; on the printed sheet, as after &quot;in&quot;.
----------
The unit word after &quot;Length of Radial A in&quot; on the printed sheet, as after &quot;in&quot;.</extracomment>
        <translation>stopach</translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation>  B, C, D i E powinny być pod kątem 45 stopni, inaczej pogorszy się WFS.</translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation>Utnij antenę nieco dłuższą i dostrój na minimum WFS. Skrócić można, wydłużyć już nie.</translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <extracomment>The start of a sentence that a second text ends on the same line: &quot; a foot not 12 inches&quot; (feet) or &quot;an inch Not 1/32 of an inch.&quot; (inches).</extracomment>
        <translation>Pamiętaj, że wszystkie wyniki podano w 1/10 (dziesiątych) </translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line of the printed sheet; Quorvin is the author&apos;s name.</extracomment>
        <translation>Program: Quorvin</translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <extracomment>The heading of the printed sheet, above the frequency; about 18 letters fit.</extracomment>
        <translation>Częstotliwość w MHz</translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <extracomment>The caption of length A on the printed sheet, for both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip. Name no part that is only one of the two (a leg, a whip). The unit word follows it, as after &quot;in&quot;.</extracomment>
        <translation>Dł. promiennika A w </translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D, each radial, on the printed sheet. The unit word follows it.</extracomment>
        <translation>Dł. przeciwwagi w </translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of a foot, not inches.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal feet, as one sentence of its own on one line, in place of the two labels the English sets: that the digits after the decimal mark are tenths of a foot, not inches (1.597 is not 1 foot 5.97 inches).</extracomment>
        <translation>Pamiętaj: część dziesiętna to dziesiąte części stopy, a nie cale.</translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of an inch, not 32nds of an inch.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal inches, as one sentence of its own on one line: that the digits after the decimal mark are tenths of an inch, not the 32nds of an inch a tape measure marks.</extracomment>
        <translation>Pamiętaj: część dziesiętna to dziesiąte części cala, a nie trzydzieste drugie części cala.</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 goes on running.</source>
        <extracomment>Below the reason in the box of a failure. %1 is the program&apos;s name (&quot;Zeltrop&quot;).</extracomment>
        <translation>%1 działa dalej.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <extracomment>The reason in the box of a failure, below what could not be completed.</extracomment>
        <translation>Zabrakło pamięci.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation>Okno „%1” nie ma kontrolki o nazwie %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <extracomment>A picture that could not be read, in the box of a failure; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the reason in the system&apos;s own words (for example &quot;Input/output error&quot;).</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: %3.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: there is no such file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a regular file (a pipe, a device or a socket cannot hold a picture).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: to nie jest zwykły plik (potok, urządzenie ani gniazdo nie mogą zawierać obrazu).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is a folder, not a picture file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: to folder, a nie plik obrazu.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: permission to read it is denied.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: brak uprawnień do odczytu.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the one other folder looked in.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” ani z folderu %2, ani z %3: nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3 or %4: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the other folders looked in but the last, parted by commas, and %4 the last of them.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” ani z folderu %2, ani z %3, ani z %4: nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the file is empty.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: plik jest pusty.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a JPEG or GIF picture.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: to nie jest obraz JPEG ani GIF.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of Qt&apos;s picture reader, as they come.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: obraz jest uszkodzony lub za duży (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (damaged data).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: obraz jest uszkodzony (uszkodzone dane).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of the picture decoder&apos;s warning, as they come.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: obraz jest uszkodzony (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged: its data ends early or is broken.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: obraz jest uszkodzony: jego dane urywają się lub są błędne.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option as the user typed it (&quot;--bogus&quot;).</extracomment>
        <translation>%1: nieznana opcja „%2”; „%1 --help” podaje listę opcji
</translation>
    </message>
    <message>
        <source>%1: unexpected value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes no value but was given one after &quot;=&quot; (&quot;--help&quot;).</extracomment>
        <translation>%1: nieoczekiwana wartość po „%2”; „%1 --help” podaje listę opcji
</translation>
    </message>
    <message>
        <source>%1: missing value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes a value but came last (&quot;-platform&quot;).</extracomment>
        <translation>%1: brak wartości po „%2”; „%1 --help” podaje listę opcji
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (%1 takes no file or other argument); &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 a word given that is no option (&quot;stray&quot;).</extracomment>
        <translation>%1: nieoczekiwany argument „%2” (%1 nie przyjmuje pliku ani innego argumentu); „%1 --help” podaje listę opcji
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [QT-OPTION]...
</source>
        <extracomment>The first line of --help. %1 is the command&apos;s name (&quot;zeltrop&quot;); OPTION and QT-OPTION stand for options the user types.</extracomment>
        <translation>Użycie: %1 [OPCJA]... [OPCJA-QT]...
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-qwindowgeometry GEOMETRY and -reverse; see %1.
</source>
        <extracomment>The end of --help. %1 is the program&apos;s manual page (&quot;zeltrop(1)&quot;), a name; NAME, DISPLAY and GEOMETRY stand for the values the user types after Qt&apos;s options.</extracomment>
        <translation>Przyjmowane są też własne opcje Qt, m.in. -platform NAZWA, -display EKRAN,
-qwindowgeometry GEOMETRIA i -reverse; zobacz %1.
</translation>
    </message>
    <message>
        <source>%1 could not be completed.</source>
        <extracomment>The first line of the box of a failure. %1 is the caption of the button or option whose command failed (&quot;Calculate&quot;, &quot;Print&quot;), a name; the reason follows below.</extracomment>
        <translation>Nie udało się wykonać polecenia „%1”.</translation>
    </message>
    <message>
        <source>%1: the Wayland display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Wayland display (&quot;wayland-0&quot;).</extracomment>
        <translation>%1: nie można połączyć się z ekranem Wayland „%2”
</translation>
    </message>
    <message>
        <source>%1: no X display to open: DISPLAY is not set
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); DISPLAY is the variable&apos;s name, as it stands.</extracomment>
        <translation>%1: brak ekranu X do otwarcia: zmienna DISPLAY nie jest ustawiona
</translation>
    </message>
    <message>
        <source>%1: the X display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of an X display (&quot;:0&quot;).</extracomment>
        <translation>%1: nie można połączyć się z ekranem X „%2”
</translation>
    </message>
    <message>
        <source>Starting %1 could not be completed.</source>
        <extracomment>The first line of the box of a failure while the program starts. %1 is the program&apos;s name (&quot;Zeltrop&quot;); the reason follows below.</extracomment>
        <translation>Nie udało się ukończyć uruchamiania programu %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3 by %4 pixels, where a picture may have at most %5).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 and %4 the picture&apos;s width and height and %5 the most pixels a picture may have, all numbers.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: obraz jest uszkodzony lub za duży (%3 × %4 pikseli, a obraz może mieć najwyżej %5 pikseli).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (it would take too long to decode).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder. A picture built up in more passes, or from more data, than any picture of its size needs.</extracomment>
        <translation>Nie udało się odczytać obrazu „%1” z folderu %2: obraz jest uszkodzony lub za duży (jego dekodowanie trwałoby zbyt długo).</translation>
    </message>
    <message>
        <source>%1: no platform to load: the name after -platform or in QT_QPA_PLATFORM is empty
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); -platform and QT_QPA_PLATFORM are an option&apos;s and a variable&apos;s names, as they stand.</extracomment>
        <translation>%1: brak platformy do załadowania: nazwa po -platform lub w QT_QPA_PLATFORM jest pusta
</translation>
    </message>
    <message>
        <source>%1: the platform &apos;%2&apos; could not be loaded
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Qt platform plugin as the user gave it (&quot;xcb&quot;, &quot;wayland&quot;), after -platform or in QT_QPA_PLATFORM.</extracomment>
        <translation>%1: nie można załadować platformy „%2”
</translation>
    </message>
</context>
</TS>
