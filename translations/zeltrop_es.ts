<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>Antenna lengths to cut, for radio amateurs: a quarter-wave antenna with radials or a dipole.</source>
        <extracomment>The second line of --help: what the program is for.</extracomment>
        <translation>Longitudes de antena para cortar, para radioaficionados: una antena de cuarto de onda con radiales o un dipolo.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A label of its own: the line of --help for the option --help (-h), after the option&apos;s names.</extracomment>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A label of its own: the line of --help for the option --version (-v), after the option&apos;s names.</extracomment>
        <translation>muestra la versión y termina</translation>
    </message>
</context>
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <extracomment>The box that refuses what was typed in the frequency box (MHz).</extracomment>
        <translation>La entrada debe ser un número en MHz</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <extracomment>The quit question; %1 is the web address of the site that gave the diagrams. The three blanks part the question from the credit.</extracomment>
        <translation>¿Seguro que desea salir?   Imágenes por cortesía de %1</translation>
    </message>
    <message>
        <source>Question...</source>
        <extracomment>The title of the quit question&apos;s box.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <extracomment>What screen readers say the quarter-wave diagram shows.</extracomment>
        <translation>Antena de cuarto de onda con radiales: radiante A vertical; cuatro radiales B, C, D y E, cada uno 1,05 veces A, inclinados 45 grados hacia abajo; punto de alimentación con el coaxial bajando por el mástil</translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <extracomment>What screen readers say the dipole diagram shows.</extracomment>
        <translation>Dipolo en V invertida: la longitud A es el hilo entero, los dos brazos juntos; cada brazo mide la mitad de A; punto de alimentación con el coaxial bajando por el mástil</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dipole</source>
        <extracomment>The antenna type button of the dipole; short: about 12 letters fit.</extracomment>
        <translation>Dipolo</translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <extracomment>The antenna type button of the quarter-wave antenna with radials; short: about 13 letters fit.</extracomment>
        <translation>Cuarto de onda</translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <extracomment>The unit option: the lengths in decimal feet; about 18 letters fit.</extracomment>
        <translation>Calcular en pies</translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <extracomment>The unit option: the lengths in decimal inches; about 18 letters fit.</extracomment>
        <translation>Calcular en pulgadas</translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation>Frecuencia en megahercios</translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation>Imprimir la hoja de corte</translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation>Longitudes en pies decimales</translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation>Longitudes en pulgadas decimales</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation>Antena de cuarto de onda con radiales</translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation>Antena dipolo</translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation>Diagrama de la antena</translation>
    </message>
    <message>
        <source>Inches</source>
        <extracomment>The unit word after the captions &quot;Length of Radial A in&quot; and &quot;... B-D in&quot;, on the window and the printed sheet, as the unit stands after &quot;in&quot;.</extracomment>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after the caption &quot;Length of Radial B-D in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;; the row is hidden for the dipole.
----------
The unit word after the caption &quot;Length of Radial A in&quot; (the text ends in &quot;in&quot;), as the unit stands after &quot;in&quot;.</extracomment>
        <translation>pies</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line at the top right of the window; Quorvin is the author&apos;s name.</extracomment>
        <translation>Programa de Quorvin</translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D: each of the four radials of the quarter-wave antenna (the row is hidden for the dipole). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Longitud de cada radial en </translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <extracomment>The caption of length A, which serves both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip, both legs together. Name no part that is only one of the two (a leg, a whip). The unit word (&quot;feet&quot;, &quot;inches&quot;) follows it, as after &quot;in&quot;.</extracomment>
        <translation>Longitud A en </translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <extracomment>The heading above the frequency box; about 22 letters fit.</extracomment>
        <translation>Escriba la frecuencia en MHz</translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <extracomment>The instruction line across the top of the window.</extracomment>
        <translation>Escriba la frecuencia de transmisión deseada y corte la antena para su frecuencia según la guía</translation>
    </message>
    <message>
        <source>Lengths cleared</source>
        <extracomment>Said by screen readers when the lengths on show are emptied.</extracomment>
        <translation>Longitudes borradas</translation>
    </message>
    <message>
        <source>The cutting sheet went to the printer %1</source>
        <extracomment>Said by screen readers after Print; %1 is the printer&apos;s name, quoted as the language quotes.</extracomment>
        <translation>La hoja de corte se envió a la impresora «%1»</translation>
    </message>
    <message>
        <source>No diagram: its picture file could not be read</source>
        <extracomment>What screen readers say of the diagram&apos;s place when its picture file could not be read.</extracomment>
        <translation>Sin diagrama: no se pudo leer su archivo de imagen</translation>
    </message>
    <message>
        <source>Your locale writes it as %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the other decimal mark (&quot;146.520&quot; where the comma is the mark): %1 is the same number as this locale writes it (&quot;146,52&quot;).</extracomment>
        <translation>Aquí ese número se escribe %1</translation>
    </message>
    <message>
        <source>Length A in feet</source>
        <extracomment>The name screen readers give the figure of length A while the unit is feet.</extracomment>
        <translation>Longitud A en pies</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in feet</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in feet.</extracomment>
        <translation>Longitud B-D, cada radial, en pies</translation>
    </message>
    <message numerus="yes">
        <source>%1 feet</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;1.597&quot;, &quot;0.538&quot;); the form is chosen by its whole part (1 for &quot;1.597&quot;, 0 for &quot;0.538&quot;).</extracomment>
        <translation>
            <numerusform>%1 pies</numerusform>
            <numerusform>%1 pies</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A in inches</source>
        <extracomment>The name screen readers give the figure of length A while the unit is inches.</extracomment>
        <translation>Longitud A en pulgadas</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in inches</source>
        <extracomment>The name screen readers give the figure of length B-D, one of the four radials, in inches.</extracomment>
        <translation>Longitud B-D, cada radial, en pulgadas</translation>
    </message>
    <message numerus="yes">
        <source>%1 inches</source>
        <extracomment>A figure read by screen readers: %1 is a length with three decimals (&quot;19.164&quot;); the form is chosen by its whole part (19).</extracomment>
        <translation>
            <numerusform>%1 pulgadas</numerusform>
            <numerusform>%1 pulgadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Length A %1 ft, length B-D %2 ft</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;1.597&quot;, &quot;1.677&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Longitud A %1 pies, longitud B-D %2 pies</translation>
    </message>
    <message>
        <source>Length A %1 ft</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;3.194&quot;); &quot;ft&quot; is the foot&apos;s abbreviation.</extracomment>
        <translation>Longitud A %1 pies</translation>
    </message>
    <message>
        <source>%1 ft (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in feet: %1 the length as the window shows it (&quot;1.597&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 pies (%2)</translation>
    </message>
    <message>
        <source>Length A %1 in, length B-D %2 in</source>
        <extracomment>Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of each radial, as the window shows them (&quot;19.165&quot;, &quot;20.123&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Longitud A %1 pulg., longitud B-D %2 pulg.</translation>
    </message>
    <message>
        <source>Length A %1 in</source>
        <extracomment>Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it (&quot;38.329&quot;); &quot;in&quot; is the inch&apos;s abbreviation.</extracomment>
        <translation>Longitud A %1 pulg.</translation>
    </message>
    <message>
        <source>%1 in (%2)</source>
        <extracomment>Copied by the menu entry &quot;Copy with the tape-measure reading&quot; of a length in inches: %1 the length as the window shows it (&quot;19.165&quot;), %2 its tape-measure reading (&quot;1 ft 7 3/16 in · 48.7 cm&quot;).</extracomment>
        <translation>%1 pulg. (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The first entry of a length&apos;s menu (a right click on the figure): copies the figure as shown.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy with the tape-measure reading</source>
        <extracomment>The second entry of a length&apos;s menu: copies the figure with its unit and what a tape measure reads for it (&quot;1.597 ft (1 ft 7 3/16 in · 48.7 cm)&quot;).</extracomment>
        <translation>Copiar con la lectura de la cinta métrica</translation>
    </message>
    <message>
        <source>Type the number without digit grouping: %1. A fraction takes the decimal mark %2.</source>
        <extracomment>A second line of the refusal, when the frequency was typed with the locale&apos;s digit grouping mark before three digits (&quot;1.296&quot; in Brazil, which may mean 1296 or a fraction): %1 is the whole number without grouping (&quot;1296&quot;), %2 the locale&apos;s decimal mark, already in the language&apos;s quotation marks.</extracomment>
        <translation>Escriba el número sin separador de miles: %1. Los decimales se separan aquí con %2.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The decimal mark named in the refusal&apos;s hint, in the language&apos;s quotation marks: %1 is the mark (&quot;,&quot; or &quot;.&quot;).</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Type the number in half-width digits: %1</source>
        <extracomment>A second line of the refusal, when the frequency was typed in full-width digits (&quot;１４６．５２&quot;, as an input method types them): %1 is the same number in half-width digits (&quot;146.52&quot;).</extracomment>
        <translation>Escriba el número con cifras de ancho normal: %1</translation>
    </message>
    <message>
        <source>Length A %1</source>
        <extracomment>Said by screen readers after Calculate for the dipole: %1 is length A with its unit, as screen readers read the figure (&quot;3.194 feet&quot;).</extracomment>
        <translation>Longitud A %1</translation>
    </message>
    <message>
        <source>Length A %1, each radial %2</source>
        <extracomment>Said by screen readers after Calculate for the quarter wave: %1 is length A with its unit, %2 that of each of the four radials, each as screen readers read the figure (&quot;1.597 feet&quot;, &quot;1.677 feet&quot;).</extracomment>
        <translation>Longitud A %1, cada radial %2</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 in</source>
        <extracomment>A fraction of an inch alone in a tape-measure reading: %1 is &quot;1/2&quot;, &quot;3/16&quot; and the like, so &quot;1/2 in&quot; in &quot;1/2 in · 1.3 cm&quot; or &quot;1 ft 1/2 in · 31.8 cm&quot;: less than one inch.</extracomment>
        <translation>%1 pulg.</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The centimetres at the end of a tape-measure reading, %1 with one decimal (&quot;48.7&quot;), after the dot: &quot;1 ft 7 3/16 in · 48.7 cm&quot;.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 %2 in</source>
        <extracomment>Inches and sixteenths of a tape-measure reading: %1 the whole inches (1 to 11), %2 the fraction (&quot;3/16&quot;, &quot;1/2&quot;), so &quot;7 3/16 in&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;: a number with a fraction, never a whole count.</extracomment>
        <translation>%1 %2 pulg.</translation>
    </message>
    <message numerus="yes">
        <source>%n ft</source>
        <extracomment>The whole feet of a tape-measure reading, as short as a tape measure writes it: &quot;1 ft&quot; in &quot;1 ft 7 3/16 in · 48.7 cm&quot;; the inches follow. Written on a tooltip.</extracomment>
        <translation>
            <numerusform>%n pie</numerusform>
            <numerusform>%n pies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in</source>
        <extracomment>Whole inches of a tape-measure reading (0 to 11), after the feet if any: &quot;7 in&quot; in &quot;1 ft 7 in · 45.7 cm&quot;, or alone: &quot;0 in · 0.0 cm&quot;.</extracomment>
        <translation>
            <numerusform>%n pulg.</numerusform>
            <numerusform>%n pulg.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 foot</source>
        <extracomment>One foot, as a voice says it in a tape-measure reading: &quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;.</extracomment>
        <translation>1 pie</translation>
    </message>
    <message numerus="yes">
        <source>%n feet</source>
        <extracomment>Whole feet (2 or more), as a voice says them in a tape-measure reading: &quot;2 feet and 7 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n pie</numerusform>
            <numerusform>%n pies</numerusform>
        </translation>
    </message>
    <message>
        <source>1 inch</source>
        <extracomment>One inch, as a voice says it in a tape-measure reading: &quot;1 foot and 1 inch&quot;.</extracomment>
        <translation>1 pulgada</translation>
    </message>
    <message numerus="yes">
        <source>%n inches</source>
        <extracomment>Whole inches (0, or 2 to 11), as a voice says them in a tape-measure reading: &quot;1 foot and 7 inches&quot;, &quot;0 inches&quot;.</extracomment>
        <translation>
            <numerusform>%n pulgada</numerusform>
            <numerusform>%n pulgadas</numerusform>
        </translation>
    </message>
    <message>
        <source>half an inch</source>
        <extracomment>An item of a list: half an inch, as a voice says it in a tape-measure reading, after the feet and inches if any (&quot;1 foot, 7 inches and half an inch&quot;).</extracomment>
        <translation>media pulgada</translation>
    </message>
    <message>
        <source>a quarter of an inch</source>
        <extracomment>An item of a list: a quarter of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a quarter of an inch&quot;).</extracomment>
        <translation>un cuarto de pulgada</translation>
    </message>
    <message numerus="yes">
        <source>%n quarters of an inch</source>
        <extracomment>Quarters of an inch (%n is 3), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 quarters of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n cuarto de pulgada</numerusform>
            <numerusform>%n cuartos de pulgada</numerusform>
        </translation>
    </message>
    <message>
        <source>an eighth of an inch</source>
        <extracomment>An item of a list: an eighth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and an eighth of an inch&quot;).</extracomment>
        <translation>un octavo de pulgada</translation>
    </message>
    <message numerus="yes">
        <source>%n eighths of an inch</source>
        <extracomment>Eighths of an inch (%n is 3, 5 or 7), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 eighths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n octavo de pulgada</numerusform>
            <numerusform>%n octavos de pulgada</numerusform>
        </translation>
    </message>
    <message>
        <source>a sixteenth of an inch</source>
        <extracomment>An item of a list: a sixteenth of an inch, as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and a sixteenth of an inch&quot;).</extracomment>
        <translation>un dieciseisavo de pulgada</translation>
    </message>
    <message numerus="yes">
        <source>%n sixteenths of an inch</source>
        <extracomment>Sixteenths of an inch (%n is odd, 3 to 15), as a voice says it in a tape-measure reading (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;).</extracomment>
        <translation>
            <numerusform>%n dieciseisavo de pulgada</numerusform>
            <numerusform>%n dieciseisavos de pulgada</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, or %2 centimetres</source>
        <extracomment>A tape-measure reading as a voice says it: %1 the feet and inches (&quot;1 foot, 7 inches and 3 sixteenths of an inch&quot;), %2 the same length in centimetres, with one decimal (&quot;48.7&quot;).</extracomment>
        <translation>%1, es decir, %2 centímetros</translation>
    </message>
    <message>
        <source>%1, or %2 metres</source>
        <extracomment>A tape-measure reading of a metre or more as a voice says it: %1 the feet and inches (&quot;133 feet, 8 inches and 9 sixteenths of an inch&quot;), %2 the same length in metres, with three decimals (&quot;40.756&quot;).</extracomment>
        <translation>%1, es decir, %2 metros</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save the cutting sheet as PDF</source>
        <translation>Guardar la hoja de corte como PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print system&apos;s library (libcups) could not be loaded.</source>
        <translation>La hoja de corte no se imprimió: no se pudo cargar la biblioteca del sistema de impresión (libcups).</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the print server %1 did not answer within %n seconds of pressing Print; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>La hoja de corte no se imprimió: el servidor de impresión %1 no respondió en %n segundo tras pulsar Imprimir; compruebe que está en marcha y que este equipo puede alcanzarlo, y vuelva a pulsar Imprimir.</numerusform>
            <numerusform>La hoja de corte no se imprimió: el servidor de impresión %1 no respondió en %n segundos tras pulsar Imprimir; compruebe que está en marcha y que este equipo puede alcanzarlo, y vuelva a pulsar Imprimir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again.</source>
        <extracomment>%1 is the program&apos;s name; %2 where it looked for the print server (a socket file or a host)</extracomment>
        <translation>La hoja de corte no se imprimió: no se puede contactar con el servidor de impresión porque el servicio de impresión (CUPS) no está en marcha en este equipo (%1 lo buscó en %2); inícielo y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again.</source>
        <extracomment>%1 is the print server&apos;s host name (and port), another computer&apos;s</extracomment>
        <translation>La hoja de corte no se imprimió: no se puede contactar con el servidor de impresión: el servidor de impresión %1 no responde; compruebe que está en marcha y que este equipo puede llegar a él, y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 did not list its printers (%2).</source>
        <extracomment>%1 is the print server (a socket file, or host and port); %2 the print system&apos;s error, in English</extracomment>
        <translation>La hoja de corte no se imprimió: el servidor de impresión %1 no dio la lista de sus impresoras (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again.</source>
        <extracomment>%1 is a printer&apos;s name; %2 the variable that names it (LPDEST or PRINTER); %3 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: no existe la impresora «%1», la que indica %2; ponga en %2 una de las impresoras de este equipo, o elimine la variable, y vuelva a iniciar %3.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; choose one of this computer&apos;s %n printers as the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %n how many printers (two or more); %3 the first</extracomment>
        <translation>
            <numerusform>La hoja de corte no se imprimió: la impresora predeterminada que indica %1, «%2», no existe, y este equipo tiene %n impresora; elíjala como predeterminada (por ejemplo: lpoptions -d %3) y vuelva a pulsar Imprimir.</numerusform>
            <numerusform>La hoja de corte no se imprimió: la impresora predeterminada que indica %1, «%2», no existe; elija una de las %n impresoras de este equipo como predeterminada (por ejemplo: lpoptions -d %3) y vuelva a pulsar Imprimir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist, and no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora predeterminada que indica %1, «%2», no existe, y no hay ninguna impresora configurada en este equipo; añada una en la configuración de impresoras y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no printer is set up on this computer; add one in the printer settings and press Print again.</source>
        <translation>La hoja de corte no se imprimió: no hay ninguna impresora configurada en este equipo; añada una en la configuración de impresoras y vuelva a pulsar Imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was not printed: no default printer is set up on this computer; choose one of its %n printers as the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%n is the printers there are (two or more); %1 the first of them</extracomment>
        <translation>
            <numerusform>La hoja de corte no se imprimió: no hay impresora predeterminada en este equipo, que tiene %n impresora; elíjala como predeterminada (por ejemplo: lpoptions -d %1) y vuelva a pulsar Imprimir.</numerusform>
            <numerusform>La hoja de corte no se imprimió: no hay impresora predeterminada en este equipo; elija una de sus %n impresoras como predeterminada (por ejemplo: lpoptions -d %1) y vuelva a pulsar Imprimir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is not accepting jobs%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» no acepta trabajos%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is paused%2; resume it and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» está en pausa%2; reanúdela y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: el servidor de impresión no le permite imprimir en «%1»%2; pida permiso para imprimir a quien administre la impresora.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» ya no está en el servidor de impresión%2; elija otra impresora predeterminada y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» no admite una de las opciones que tiene puestas%2; revise sus opciones (lpoptions -p %1) y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again.</source>
        <extracomment>%1 is the print server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: el servidor de impresión desapareció mientras recibía el trabajo%1; asegúrese de que el servicio de impresión (CUPS) está en marcha y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; refused the job%2.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the server&apos;s own words, &quot; (in brackets)&quot;, or nothing</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» rechazó el trabajo%2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; cancelled the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» canceló el trabajo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the printer &quot;%1&quot; aborted the job.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora «%1» interrumpió el trabajo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: printing was stopped, since %1 is ending.</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: se detuvo la impresión porque %1 se está cerrando.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se imprimió: no queda espacio en la carpeta temporal %1 para la página (%2); libere espacio, o ponga en TMPDIR una carpeta con espacio, y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: no se puede escribir en la carpeta temporal %1 (%2); ponga en TMPDIR una carpeta con permiso de escritura y vuelva a iniciar %3.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder that TMPDIR names has a path too long for this system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the system&apos;s own words for the error; %2 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: la ruta de la carpeta temporal que indica TMPDIR es demasiado larga para este sistema (%1); ponga en TMPDIR una ruta más corta, como /tmp, y vuelva a iniciar %2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %2 again.</source>
        <extracomment>%1 is the temporary folder; %2 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: la carpeta temporal %1 es un archivo, no una carpeta; ponga en TMPDIR una carpeta, como /tmp, y vuelva a iniciar %2.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 cannot be there, since %2 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the file on its path; %3 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: la carpeta temporal %1 no puede existir, porque %2 es un archivo, no una carpeta; ponga en TMPDIR una carpeta, como /tmp, y vuelva a iniciar %3.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again.</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error; %3 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: la carpeta temporal %1 no existe (%2); ponga en TMPDIR una carpeta que exista y vuelva a iniciar %3.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be written to the temporary folder %1 (%2).</source>
        <extracomment>%1 is the temporary folder; %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se imprimió: no se pudo escribir la página en la carpeta temporal %1 (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page written to the temporary folder %1 came out incomplete; press Print again.</source>
        <extracomment>%1 is the temporary folder</extracomment>
        <translation>La hoja de corte no se imprimió: la página escrita en la carpeta temporal %1 quedó incompleta; vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be started.</source>
        <translation>La hoja de corte no se imprimió: no se pudo empezar la página.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the page could not be finished.</source>
        <translation>La hoja de corte no se imprimió: no se pudo terminar la página.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: there is no room left in the folder %1 for the file (%2); make room there, or choose another folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se guardó: no queda espacio en la carpeta %1 para el archivo (%2); libere espacio, o elija otra carpeta, y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 cannot be written to (%2); choose a folder of your own, such as your home folder, and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se guardó: no se puede escribir en la carpeta %1 (%2); elija una carpeta suya, como su carpeta personal, y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a folder; choose a name for the file and save again.</source>
        <extracomment>%1 is the full name chosen, which is a folder&apos;s</extracomment>
        <translation>La hoja de corte no se guardó: %1 es una carpeta; elija un nombre para el archivo y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the folder %1 does not exist (%2); choose a folder that exists and save again.</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se guardó: la carpeta %1 no existe (%2); elija una carpeta que exista y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file could not be written to the folder %1 (%2).</source>
        <extracomment>%1 is the folder chosen; %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se guardó: no se pudo escribir el archivo en la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser closed without a file chosen; save again and choose a file.</source>
        <translation>La hoja de corte no se guardó: el selector de archivos se cerró sin que se eligiera un archivo; vuelva a guardar y elija un archivo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser chose %1, which is not a file on this computer; save again and choose a folder on this computer.</source>
        <extracomment>%1 is the place the file chooser gave, such as sftp://host/sheet.pdf</extracomment>
        <translation>La hoja de corte no se guardó: el selector de archivos eligió %1, que no es un archivo de este equipo; vuelva a guardar y elija una carpeta de este equipo.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be started.</source>
        <translation>La hoja de corte no se guardó: no se pudo empezar la página.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the page could not be finished.</source>
        <translation>La hoja de corte no se guardó: no se pudo terminar la página.</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1</source>
        <extracomment>Told to screen readers once the sheet is saved; %1 is the file&apos;s full path</extracomment>
        <translation>La hoja de corte se guardó como %1</translation>
    </message>
    <message>
        <source>The cutting sheet was saved as %1 on A4 paper, since the paper of this computer&apos;s settings, %2 by %3 mm, cannot hold it legibly</source>
        <extracomment>Told to screen readers once the sheet is saved on A4 paper in place of the paper of the computer&apos;s language settings, which is too small or too large for it; %1 is the file&apos;s full path, %2 and %3 that paper&apos;s width and height in millimetres.</extracomment>
        <translation>La hoja de corte se guardó como %1 en papel A4, porque el papel de la configuración de este equipo, de %2 × %3 mm, no puede contenerla de forma legible</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is a symbolic link that leads round in a loop and never reaches a file; choose another name and save again.</source>
        <extracomment>%1 is the full name chosen, a symbolic link</extracomment>
        <translation>La hoja de corte no se guardó: %1 es un enlace simbólico que da vueltas en círculo y nunca llega a un archivo; elija otro nombre y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1 is not an ordinary file but a device or a named pipe, and was left as it is; choose a name for a file and save again.</source>
        <extracomment>%1 is the full name of what the name chosen leads to</extracomment>
        <translation>La hoja de corte no se guardó: %1 no es un archivo normal sino un dispositivo o una tubería con nombre, y se dejó como estaba; elija un nombre para un archivo y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: the file chooser gave &quot;%1&quot;, which is not the full name of a file on this computer; save again and choose the file once more.</source>
        <extracomment>%1 is what the file chooser gave, as it gave it, which may be any text</extracomment>
        <translation>La hoja de corte no se guardó: el selector de archivos dio «%1», que no es el nombre completo de un archivo de este equipo; vuelva a guardar y elija el archivo otra vez.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 asks for a password, which %2 does not give; ask whoever looks after the print server to let you print without one.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the program&apos;s name</extracomment>
        <translation>La hoja de corte no se imprimió: el servidor de impresión %1 pide una contraseña, que %2 no proporciona; pida a quien administra el servidor de impresión que le permita imprimir sin ella.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: what answers at %1 does not answer as a print server does; check that this is the print server&apos;s address and press Print again.</source>
        <extracomment>%1 is the print server&apos;s host and port, as CUPS_SERVER or the client settings name it</extracomment>
        <translation>La hoja de corte no se imprimió: lo que responde en %1 no responde como un servidor de impresión; compruebe que es la dirección del servidor de impresión y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the print server %1 broke off the connection (%2); press Print again.</source>
        <extracomment>%1 is the print server (a socket file, or a host and port); %2 the system&apos;s own words for the error</extracomment>
        <translation>La hoja de corte no se imprimió: el servidor de impresión %1 cortó la conexión (%2); vuelva a pulsar Imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>The cutting sheet was sent to the printer &quot;%1&quot;, but the print server %2 did not confirm it within %n seconds of pressing Print; look in the printer&apos;s queue before you press Print again, since it may yet be printed.</source>
        <extracomment>%1 is the printer&apos;s name; %2 the print server (a socket file, or a host and port); %n the seconds Print waited in all</extracomment>
        <translation>
            <numerusform>La hoja de corte se envió a la impresora «%1», pero el servidor de impresión %2 no la confirmó en %n segundo tras pulsar Imprimir; mire la cola de la impresora antes de volver a pulsar Imprimir, porque aún puede imprimirse.</numerusform>
            <numerusform>La hoja de corte se envió a la impresora «%1», pero el servidor de impresión %2 no la confirmó en %n segundos tras pulsar Imprimir; mire la cola de la impresora antes de volver a pulsar Imprimir, porque aún puede imprimirse.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: the default printer that %1 names, &quot;%2&quot;, does not exist; this computer has one printer, &quot;%3&quot;: make it the default (for example: lpoptions -d %3) and press Print again.</source>
        <extracomment>%1 is the user&apos;s lpoptions file; %2 the printer it names; %3 the one printer there is</extracomment>
        <translation>La hoja de corte no se imprimió: la impresora predeterminada que indica %1, «%2», no existe; este equipo tiene una sola impresora, «%3»: elíjala como predeterminada (por ejemplo: lpoptions -d %3) y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The cutting sheet was not printed: no default printer is set up on this computer, which has one printer, &quot;%1&quot;: make it the default (for example: lpoptions -d %1) and press Print again.</source>
        <extracomment>%1 is the one printer there is</extracomment>
        <translation>La hoja de corte no se imprimió: no hay impresora predeterminada en este equipo, que tiene una sola impresora, «%1»: elíjala como predeterminada (por ejemplo: lpoptions -d %1) y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>cutting-sheet.pdf</source>
        <extracomment>A file name: the one Save as PDF suggests, in the language&apos;s words, as a file name (&quot;fiche de coupe.pdf&quot;); it ends in &quot;.pdf&quot; and holds no &quot;/&quot;.</extracomment>
        <translation>hoja de corte.pdf</translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is feet; short, it has little room.</extracomment>
        <translation> de pie, no en 12 pulgadas</translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <extracomment>A label of its own: the end of the sentence &quot;Please remember the calculations are in 1/10 (one Tenth) of&quot;, on the same line right after it, while the unit is inches.</extracomment>
        <translation>de pulgada, no 1/32 de pulgada.</translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <extracomment>The comment line at the foot of the printed sheet; %1 is the author&apos;s e-mail address.</extracomment>
        <translation>Opiniones por e-mail: %1</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit word after &quot;Length of Radial B-D in&quot; on the printed sheet, as after &quot;in&quot;.
----------
The unit word after &quot;Length of Radial A in&quot; on the printed sheet, as after &quot;in&quot;.</extracomment>
        <translation>pies</translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation>  B, C, D y E deben ir a 45 grados; si no, la ROE se verá afectada.</translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation>Corte la antena algo más larga y ajuste la ROE. Recuerde: se puede cortar, pero no añadir.</translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <extracomment>The start of a sentence that a second text ends on the same line: &quot; a foot not 12 inches&quot; (feet) or &quot;an inch Not 1/32 of an inch.&quot; (inches).</extracomment>
        <translation>Recuerde que todos los cálculos están en 1/10 (décimas) </translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <extracomment>The credit line of the printed sheet; Quorvin is the author&apos;s name.</extracomment>
        <translation>Programa de Quorvin</translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <extracomment>The heading of the printed sheet, above the frequency; about 18 letters fit.</extracomment>
        <translation>Frecuencia en MHz</translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <extracomment>The caption of length A on the printed sheet, for both antenna types: the radiator of the quarter wave, and for the dipole the whole wire, tip to tip. Name no part that is only one of the two (a leg, a whip). The unit word follows it, as after &quot;in&quot;.</extracomment>
        <translation>Longitud A en </translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <extracomment>The caption of length B-D, each radial, on the printed sheet. The unit word follows it.</extracomment>
        <translation>Longitud de cada radial en </translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of a foot, not inches.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal feet, as one sentence of its own on one line, in place of the two labels the English sets: that the digits after the decimal mark are tenths of a foot, not inches (1.597 is not 1 foot 5.97 inches).</extracomment>
        <translation>Recuerde: los decimales son décimas de pie, no pulgadas.</translation>
    </message>
    <message>
        <source>Remember: the decimals are tenths of an inch, not 32nds of an inch.</source>
        <extracomment>The note at the foot of the printed sheet while the lengths are in decimal inches, as one sentence of its own on one line: that the digits after the decimal mark are tenths of an inch, not the 32nds of an inch a tape measure marks.</extracomment>
        <translation>Recuerde: los decimales son décimas de pulgada, no treintaidosavos de pulgada.</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 goes on running.</source>
        <extracomment>Below the reason in the box of a failure. %1 is the program&apos;s name (&quot;Zeltrop&quot;).</extracomment>
        <translation>%1 sigue funcionando.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <extracomment>The reason in the box of a failure, below what could not be completed.</extracomment>
        <translation>No había memoria suficiente.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation>La ventana «%1» no tiene ningún control llamado %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <extracomment>A picture that could not be read, in the box of a failure; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the reason in the system&apos;s own words (for example &quot;Input/output error&quot;).</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: %3.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: there is no such file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: no existe ese archivo.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a regular file (a pipe, a device or a socket cannot hold a picture).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: no es un archivo normal (una tubería, un dispositivo o un socket no pueden contener una imagen).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is a folder, not a picture file.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: permission to read it is denied.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: no hay permiso para leerlo.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the one other folder looked in.</extracomment>
        <translation>No se pudo leer la imagen «%1» ni de la carpeta %2 ni de %3: no existe ese archivo.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2, nor from %3 or %4: there is no such file.</source>
        <extracomment>A picture found in no folder: %1 is the file name (&quot;2m.jpg&quot;), %2 the working folder, %3 the other folders looked in but the last, parted by commas, and %4 the last of them.</extracomment>
        <translation>No se pudo leer la imagen «%1» ni de la carpeta %2 ni de %3 ni de %4: no existe ese archivo.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the file is empty.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: el archivo está vacío.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: it is not a JPEG or GIF picture.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: no es una imagen JPEG ni GIF.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of Qt&apos;s picture reader, as they come.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: la imagen está dañada o es demasiado grande (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (damaged data).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: la imagen está dañada (datos dañados).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged (%3).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 the words of the picture decoder&apos;s warning, as they come.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: la imagen está dañada (%3).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged: its data ends early or is broken.</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: la imagen está dañada: sus datos terminan antes de tiempo o están rotos.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option as the user typed it (&quot;--bogus&quot;).</extracomment>
        <translation>%1: opción desconocida «%2»; «%1 --help» muestra las opciones
</translation>
    </message>
    <message>
        <source>%1: unexpected value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes no value but was given one after &quot;=&quot; (&quot;--help&quot;).</extracomment>
        <translation>%1: valor inesperado después de «%2»; «%1 --help» muestra las opciones
</translation>
    </message>
    <message>
        <source>%1: missing value after &apos;%2&apos;; &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 an option that takes a value but came last (&quot;-platform&quot;).</extracomment>
        <translation>%1: falta un valor después de «%2»; «%1 --help» muestra las opciones
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (%1 takes no file or other argument); &apos;%1 --help&apos; lists the options
</source>
        <extracomment>One line on standard error. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 a word given that is no option (&quot;stray&quot;).</extracomment>
        <translation>%1: argumento inesperado «%2» (%1 no admite archivos ni otros argumentos); «%1 --help» muestra las opciones
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [QT-OPTION]...
</source>
        <extracomment>The first line of --help. %1 is the command&apos;s name (&quot;zeltrop&quot;); OPTION and QT-OPTION stand for options the user types.</extracomment>
        <translation>Uso: %1 [OPCIÓN]... [OPCIÓN-QT]...
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-qwindowgeometry GEOMETRY and -reverse; see %1.
</source>
        <extracomment>The end of --help. %1 is the program&apos;s manual page (&quot;zeltrop(1)&quot;), a name; NAME, DISPLAY and GEOMETRY stand for the values the user types after Qt&apos;s options.</extracomment>
        <translation>También se aceptan las opciones propias de Qt, entre ellas -platform NOMBRE,
-display PANTALLA, -qwindowgeometry GEOMETRÍA y -reverse; vea %1.
</translation>
    </message>
    <message>
        <source>%1 could not be completed.</source>
        <extracomment>The first line of the box of a failure. %1 is the caption of the button or option whose command failed (&quot;Calculate&quot;, &quot;Print&quot;), a name; the reason follows below.</extracomment>
        <translation>No se pudo completar el comando «%1».</translation>
    </message>
    <message>
        <source>%1: the Wayland display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Wayland display (&quot;wayland-0&quot;).</extracomment>
        <translation>%1: no se pudo acceder a la pantalla Wayland «%2»
</translation>
    </message>
    <message>
        <source>%1: no X display to open: DISPLAY is not set
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); DISPLAY is the variable&apos;s name, as it stands.</extracomment>
        <translation>%1: no hay ninguna pantalla X que abrir: la variable DISPLAY no está definida
</translation>
    </message>
    <message>
        <source>%1: the X display &apos;%2&apos; could not be reached
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of an X display (&quot;:0&quot;).</extracomment>
        <translation>%1: no se pudo acceder a la pantalla X «%2»
</translation>
    </message>
    <message>
        <source>Starting %1 could not be completed.</source>
        <extracomment>The first line of the box of a failure while the program starts. %1 is the program&apos;s name (&quot;Zeltrop&quot;); the reason follows below.</extracomment>
        <translation>No se pudo completar el inicio de %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (%3 by %4 pixels, where a picture may have at most %5).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder, %3 and %4 the picture&apos;s width and height and %5 the most pixels a picture may have, all numbers.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: la imagen está dañada o es demasiado grande (%3 × %4 píxeles, cuando una imagen puede tener como máximo %5).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: the picture is damaged or too large (it would take too long to decode).</source>
        <extracomment>A picture that could not be read; %1 is the file name (&quot;2m.jpg&quot;), %2 the folder. A picture built up in more passes, or from more data, than any picture of its size needs.</extracomment>
        <translation>No se pudo leer la imagen «%1» de la carpeta %2: la imagen está dañada o es demasiado grande (decodificarla llevaría demasiado tiempo).</translation>
    </message>
    <message>
        <source>%1: no platform to load: the name after -platform or in QT_QPA_PLATFORM is empty
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;); -platform and QT_QPA_PLATFORM are an option&apos;s and a variable&apos;s names, as they stand.</extracomment>
        <translation>%1: no hay ninguna plataforma que cargar: el nombre tras -platform o en QT_QPA_PLATFORM está vacío
</translation>
    </message>
    <message>
        <source>%1: the platform &apos;%2&apos; could not be loaded
</source>
        <extracomment>One line on standard error, where the program cannot start. %1 is the command&apos;s name (&quot;zeltrop&quot;), %2 the name of a Qt platform plugin as the user gave it (&quot;xcb&quot;, &quot;wayland&quot;), after -platform or in QT_QPA_PLATFORM.</extracomment>
        <translation>%1: no se pudo cargar la plataforma «%2»
</translation>
    </message>
</context>
</TS>
