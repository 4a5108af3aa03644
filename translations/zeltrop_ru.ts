<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>app</name>
    <message>
        <source>Antenna lengths to cut, for radio amateurs: a quarter-wave antenna with radials or a dipole.</source>
        <translation>Длины антенн для отрезки, для радиолюбителей: четвертьволновая антенна с противовесами или диполь.</translation>
    </message>
    <message>
        <source>see zeltrop(1)</source>
        <translation>см. zeltrop(1)</translation>
    </message>
</context>
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Input must be a number in Mhz</source>
        <translation>Нужно ввести число в МГц</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?   Pictures courtesy of %1</source>
        <translation>Вы действительно хотите выйти?   Рисунки предоставлены %1</translation>
    </message>
    <message>
        <source>Question...</source>
        <translation>Вопрос...</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 times A, drooping at 45 degrees; feed point with coax down the mast</source>
        <translation>Четвертьволновая антенна с противовесами: излучатель A вертикально; четыре противовеса B, C, D и E, каждый в 1,05 раза длиннее A, опущены под углом 45 градусов; точка питания, коаксиальный кабель идёт вниз по мачте</translation>
    </message>
    <message>
        <source>Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; feed point with coax down the mast</source>
        <translation>Диполь «инвертированное V»: длина A — весь провод, оба плеча вместе; каждое плечо — половина A; точка питания, коаксиальный кабель идёт вниз по мачте</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation>Диполь</translation>
    </message>
    <message>
        <source>Quarter Wave</source>
        <translation>1/4 волны</translation>
    </message>
    <message>
        <source>Calculate in Feet</source>
        <translation>Расчёт в футах</translation>
    </message>
    <message>
        <source>Calculate in Inches</source>
        <translation>Расчёт в дюймах</translation>
    </message>
    <message>
        <source>Frequency in megahertz</source>
        <translation>Частота в мегагерцах</translation>
    </message>
    <message>
        <source>Print the cutting sheet</source>
        <translation>Напечатать лист раскроя</translation>
    </message>
    <message>
        <source>Lengths in decimal feet</source>
        <translation>Длины в десятичных футах</translation>
    </message>
    <message>
        <source>Lengths in decimal inches</source>
        <translation>Длины в десятичных дюймах</translation>
    </message>
    <message>
        <source>Quarter-wave antenna with radials</source>
        <translation>Четвертьволновая антенна с противовесами</translation>
    </message>
    <message>
        <source>Dipole antenna</source>
        <translation>Дипольная антенна</translation>
    </message>
    <message>
        <source>Antenna diagram</source>
        <translation>Схема антенны</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>дюймах</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>spoken after a figure</comment>
        <translation>дюйма</translation>
    </message>
    <message>
        <source>feet</source>
        <comment>spoken after a figure</comment>
        <translation>фута</translation>
    </message>
    <message>
        <source>Length A in %1</source>
        <translation>Длина A (%1)</translation>
    </message>
    <message>
        <source>Length B-D, each radial, in %1</source>
        <translation>Длина B-D, каждый противовес (%1)</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>футах</translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <translation>Программа: Quorvin</translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <translation>Длина противовесов B-D в </translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <translation>Длина штыря A в </translation>
    </message>
    <message>
        <source>Enter Frequency in Mhz</source>
        <translation>Введите частоту в МГц</translation>
    </message>
    <message>
        <source>Input Xmt Frequency you want then follow guide to cut antenna to your frequency</source>
        <translation>Введите нужную частоту передачи, затем подрежьте антенну под эту частоту по подсказкам</translation>
    </message>
    <message>
        <source>Lengths cleared</source>
        <translation>Длины стёрты</translation>
    </message>
    <message>
        <source>The cutting sheet went to the printer %1</source>
        <translation>Лист раскроя отправлен на принтер %1</translation>
    </message>
    <message>
        <source>No diagram: its picture file could not be read</source>
        <translation>Нет схемы: не удалось прочитать её файл рисунка</translation>
    </message>
    <message>
        <source>Length A %1 %2</source>
        <translation>Длина A %1 %2</translation>
    </message>
    <message>
        <source>, each radial %1 %2</source>
        <translation>, каждый противовес %1 %2</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>%1 ft</source>
        <translation>%1 фут.</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 дюйм.</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 см</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>The cutting sheet was not printed: %1.</source>
        <translation>Лист раскроя не напечатан: %1.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Сохранить как PDF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Save the cutting sheet as PDF</source>
        <translation>Сохранить лист раскроя как PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>The cutting sheet was not saved: %1.</source>
        <translation>Лист раскроя не сохранён: %1.</translation>
    </message>
</context>
<context>
    <name>sheet::Form2</name>
    <message>
        <source> a foot not 12 inches</source>
        <translation> фута, а не в 12 дюймах</translation>
    </message>
    <message>
        <source>an inch Not 1/32 of an inch.</source>
        <translation>дюйма, а не в 1/32 дюйма.</translation>
    </message>
    <message>
        <source>Comments please E-Mail %1</source>
        <translation>Отзывы на e-mail: %1</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>футах</translation>
    </message>
    <message>
        <source>  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected.</source>
        <translation>  B, C, D и E должны идти под углом 45 градусов, иначе пострадает КСВ.</translation>
    </message>
    <message>
        <source>Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can&apos;t add.</source>
        <translation>Отрежьте антенну чуть длиннее и настройте по КСВ. Укоротить можно, удлинить нельзя.</translation>
    </message>
    <message>
        <source>Please remember the calculations are in 1/10 (one Tenth) of </source>
        <translation>Помните, что все расчёты даны в 1/10 (десятых долях) </translation>
    </message>
    <message>
        <source>Program By Quorvin</source>
        <translation>Программа: Quorvin</translation>
    </message>
    <message>
        <source>Frequency in Mhz</source>
        <translation>Частота в МГц</translation>
    </message>
    <message>
        <source>Lenth of Radial A in </source>
        <translation>Длина штыря A в </translation>
    </message>
    <message>
        <source>Lenth of Radial B-D in </source>
        <translation>Длина противовесов B-D в </translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>%1 could not be completed.

%2</source>
        <translation>Не удалось выполнить: %1.

%2</translation>
    </message>
    <message>
        <source>%1 goes on running.</source>
        <translation>%1 продолжает работу.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>Не хватило памяти.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control called %2.</source>
        <translation>В окне «%1» нет элемента управления %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read from the folder %2: %3.</source>
        <translation>Не удалось прочитать рисунок «%1» из папки %2: %3.</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket cannot hold a picture)</source>
        <translation>это не обычный файл (канал, устройство или сокет не могут содержать рисунок)</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>это папка, а не файл рисунка</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>damaged data</source>
        <translation>повреждённые данные</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is not a JPEG or GIF picture</source>
        <translation>это не рисунок JPEG или GIF</translation>
    </message>
    <message>
        <source>the picture is damaged or too large (%1)</source>
        <translation>рисунок повреждён или слишком велик (%1)</translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation>рисунок повреждён (%1)</translation>
    </message>
    <message>
        <source>the picture is damaged: its data ends early or is broken</source>
        <translation>рисунок повреждён: его данные обрываются или испорчены</translation>
    </message>
    <message>
        <source>the print system&apos;s library (libcups) could not be loaded</source>
        <translation>не удалось загрузить библиотеку системы печати (libcups)</translation>
    </message>
    <message>
        <source>the print server %1 did not list its printers (%2)</source>
        <translation>сервер печати %1 не выдал список принтеров (%2)</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;, the one that %2 names; set %2 to one of the printers of this computer, or unset it, and start %3 again</source>
        <translation>принтера «%1», указанного в %2, нет; укажите в %2 один из принтеров этого компьютера или удалите эту переменную и снова запустите %3</translation>
    </message>
    <message>
        <source>no printer is set up on this computer; add one in the printer settings and press Print again</source>
        <translation>на этом компьютере не настроен ни один принтер; добавьте принтер в настройках печати и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>no default printer is set up on this computer; choose one of its %1 printers as the default (for example: lpoptions -d %2) and press Print again</source>
        <translation>на этом компьютере не задан принтер по умолчанию; выберите один из его принтеров (всего %1) по умолчанию (например: lpoptions -d %2) и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not accepting jobs%2</source>
        <translation>принтер «%1» не принимает задания%2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is paused%2; resume it and press Print again</source>
        <translation>принтер «%1» приостановлен%2; возобновите его работу и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>there is no room left in the temporary folder %1 for the page (%2); make room there, or set TMPDIR to a folder with room, and press Print again</source>
        <translation>во временной папке %1 не осталось места для страницы (%2); освободите место или укажите в TMPDIR папку со свободным местом и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the temporary folder %1 cannot be written to (%2); set TMPDIR to a folder that can be written to and start %3 again</source>
        <translation>во временную папку %1 нельзя записывать (%2); укажите в TMPDIR папку, доступную для записи, и снова запустите %3</translation>
    </message>
    <message>
        <source>the temporary folder %1 does not exist (%2); set TMPDIR to a folder that exists and start %3 again</source>
        <translation>временной папки %1 не существует (%2); укажите в TMPDIR существующую папку и снова запустите %3</translation>
    </message>
    <message>
        <source>the page could not be written to the temporary folder %1 (%2)</source>
        <translation>не удалось записать страницу во временную папку %1 (%2)</translation>
    </message>
    <message>
        <source>the print server cannot be reached, because the print service (CUPS) is not running on this computer (%1 looked for it at %2); start it and press Print again</source>
        <translation>сервер печати недоступен: служба печати (CUPS) не запущена на этом компьютере (%1 искал её по адресу %2); запустите её и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the print server cannot be reached: the print server %1 does not answer; check that it is running and that this computer can reach it, then press Print again</source>
        <translation>сервер печати недоступен: сервер печати %1 не отвечает; проверьте, что он работает и этот компьютер может к нему подключиться, затем снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the print server does not let you print on &quot;%1&quot;%2; ask whoever looks after the printer for the right to print</source>
        <translation>сервер печати не разрешает вам печатать на «%1»%2; попросите право на печать у того, кто обслуживает принтер</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is no longer on the print server%2; choose another default printer and press Print again</source>
        <translation>принтера «%1» больше нет на сервере печати%2; выберите другой принтер по умолчанию и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; does not take one of the options set for it%2; check its options (lpoptions -p %1) and press Print again</source>
        <translation>принтер «%1» не принимает один из заданных для него параметров%2; проверьте его параметры (lpoptions -p %1) и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the print server went away while it took the job%1; make sure the print service (CUPS) is running and press Print again</source>
        <translation>сервер печати пропал, принимая задание%1; убедитесь, что служба печати (CUPS) запущена, и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; refused the job%2</source>
        <translation>принтер «%1» отклонил задание%2</translation>
    </message>
    <message>
        <source>the page written to the temporary folder %1 came out incomplete; press Print again</source>
        <translation>страница, записанная во временную папку %1, получилась неполной; снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation>не удалось начать страницу</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>не удалось завершить страницу</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cancelled the job</source>
        <translation>принтер «%1» отменил задание</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; aborted the job</source>
        <translation>принтер «%1» прервал задание</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Запуск %1</translation>
    </message>
    <message>
        <source>%1: %2; &apos;%1 --help&apos; lists the options
</source>
        <translation>%1: %2; &apos;%1 --help&apos; выводит список параметров
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [QT-OPTION]...
%2

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-qwindowgeometry GEOMETRY and -reverse; %3.
</source>
        <translation>Использование: %1 [ПАРАМЕТР]... [ПАРАМЕТР-QT]...
%2

  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти

Принимаются и собственные параметры Qt, среди них -platform ИМЯ,
-display ДИСПЛЕЙ, -qwindowgeometry ГЕОМЕТРИЯ и -reverse; %3.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (%2 takes no file or other argument)</source>
        <translation>неожиданный аргумент &apos;%1&apos; (%2 не принимает файлов и других аргументов)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1, nor from %2</source>
        <translation>%1, а также из %2</translation>
    </message>
    <message>
        <source>the print server %1 did not answer within %2 seconds; check that it is running and that this computer can reach it, then press Print again</source>
        <translation>сервер печати %1 не ответил за %2 с; проверьте, что он работает и доступен с этого компьютера, и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the default printer that %1 names, &quot;%2&quot;, does not exist; choose one of this computer&apos;s %3 printers as the default (for example: lpoptions -d %4) and press Print again</source>
        <translation>принтера по умолчанию «%2», указанного в %1, нет; выберите по умолчанию один из принтеров этого компьютера (всего %3) (например: lpoptions -d %4) и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>the default printer that %1 names, &quot;%2&quot;, does not exist, and no printer is set up on this computer; add one in the printer settings and press Print again</source>
        <translation>принтера по умолчанию «%2», указанного в %1, нет, и на этом компьютере не настроен ни один принтер; добавьте принтер в настройках принтеров и снова нажмите «Печать»</translation>
    </message>
    <message>
        <source>printing was stopped, since %1 is ending</source>
        <translation>печать остановлена, так как %1 завершает работу</translation>
    </message>
    <message>
        <source>the temporary folder that TMPDIR names has a path too long for this system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 again</source>
        <translation>путь временной папки, указанной в TMPDIR, слишком длинный для этой системы (%1); укажите в TMPDIR более короткий путь, например /tmp, и снова запустите %2</translation>
    </message>
    <message>
        <source>the temporary folder %1 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %2 again</source>
        <translation>временная папка %1 — это файл, а не папка; укажите в TMPDIR папку, например /tmp, и снова запустите %2</translation>
    </message>
    <message>
        <source>the temporary folder %1 cannot be there, since %2 is a file, not a folder; set TMPDIR to a folder, such as /tmp, and start %3 again</source>
        <translation>временная папка %1 не может существовать, так как %2 — это файл, а не папка; укажите в TMPDIR папку, например /tmp, и снова запустите %3</translation>
    </message>
    <message>
        <source>there is no room left in the folder %1 for the file (%2); make room there, or choose another folder, and save again</source>
        <translation>в папке %1 не осталось места для файла (%2); освободите там место или выберите другую папку и сохраните снова</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2); choose a folder of your own, such as your home folder, and save again</source>
        <translation>в папку %1 нельзя записывать (%2); выберите свою папку, например домашнюю, и сохраните снова</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a name for the file and save again</source>
        <translation>%1 — это папка; выберите имя файла и сохраните снова</translation>
    </message>
    <message>
        <source>the folder %1 does not exist (%2); choose a folder that exists and save again</source>
        <translation>папки %1 не существует (%2); выберите существующую папку и сохраните снова</translation>
    </message>
    <message>
        <source>the file could not be written to the folder %1 (%2)</source>
        <translation>не удалось записать файл в папку %1 (%2)</translation>
    </message>
    <message>
        <source>the file written to the folder %1 came out incomplete; save again</source>
        <translation>файл, записанный в папку %1, оказался неполным; сохраните снова</translation>
    </message>
</context>
</TS>
