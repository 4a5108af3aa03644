<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <comment>spoken after a figure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet</source>
        <comment>spoken after a figure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length A in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length B-D, each radial, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>The cutting sheet was not printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 could not be completed.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes on running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket cannot hold a picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a JPEG or GIF picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is damaged or too large (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is damaged: its data ends early or is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print system&apos;s library (libcups) could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print server %1 did not list its printers (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is set up on this computer; add one in the printer settings and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no default printer is set up on this computer; choose one of its %1 printers as the default (for example: lpoptions -d %2) and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not accepting jobs%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is paused%2; resume it and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be written to the temporary folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; refused the job%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page written to the temporary folder %1 came out incomplete; press Print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cancelled the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; aborted the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
