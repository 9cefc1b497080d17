<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Vyhladenie priemerovaním</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimálne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Slabé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredné</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Silné</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Body na každú stranu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Averaging - %1</source>
        <translation>Priemer - %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Vlastné  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Text poznámky</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stupne</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>back</source>
        <translation>späť</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <source>int</source>
        <translation>int</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>arcSin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>arcCos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>arcTan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>arcSinh</source>
        <translation>arcsinh</translation>
    </message>
    <message>
        <source>arcCosh</source>
        <translation>arccosh</translation>
    </message>
    <message>
        <source>arcTanh</source>
        <translation>arctanh</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
</context>
<context>
    <name>CCheckedSave</name>
    <message>
        <source>%1 could not be written: %2. The file that was there is as it was.</source>
        <translation>%1 sa nepodarilo zapísať: %2. Pôvodný súbor zostal nezmenený.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 sa nepodarilo zapísať: %2.</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Priečinok neexistuje</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>V zariadení nie je voľné miesto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Prekročená disková kvóta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Prístup zamietnutý</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Systém súborov iba na čítanie</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Priečinok s týmto názvom už existuje</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Súbor je príliš veľký</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <source>Connection Center</source>
        <translation>Pripojenia</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>Záznamníky cez Bluetooth sú nedostupné: služba Bluetooth nebeží.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>Chýba adaptér Bluetooth: ak chcete používať záznamníky cez Bluetooth, pripojte ho.</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>Adaptér Bluetooth je vypnutý: zapnite Bluetooth, aby boli spárované záznamníky dostupné.</translation>
    </message>
    <message>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>Cez Bluetooth nie je spárovaný žiadny záznamník: spárujte ho v nastaveniach Bluetooth systému.</translation>
    </message>
    <message>
        <source>Paired over Bluetooth: %1</source>
        <translation>Spárované cez Bluetooth: %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Pripojené</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
</context>
<context>
    <name>CCordaxManager</name>
    <message>
        <source>TESKLink</source>
        <translation>TESKLink</translation>
    </message>
</context>
<context>
    <name>CCordaxProtocol</name>
    <message>
        <source>TESKLink</source>
        <translation>TESKLink</translation>
    </message>
</context>
<context>
    <name>CDataManager</name>
    <message>
        <source>crop of </source>
        <translation>výrez z </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>Hodnoty senzora %1 (vstup %2) sú mimo jeho rozsahu: nedajú sa prepočítať a kým tam zostanú, nič sa preň nezaznamenáva.</translation>
    </message>
    <message>
        <source>Readings out of range</source>
        <translation>Hodnoty mimo rozsahu</translation>
    </message>
    <message>
        <source>Check the sensor and its connection.</source>
        <translation>Skontrolujte senzor a jeho pripojenie.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Vstup %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Záznamník je odpojený. Skontrolujte, či je v dosahu a zapnutý. Namerané údaje zostávajú v pamäti záznamníka a neskôr ich môžete načítať príkazom Stiahnuť.</translation>
    </message>
    <message>
        <source>No samples had arrived.</source>
        <translation>Neprišli ešte žiadne vzorky.</translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>Vzorky zachované v „%1“: %n.</numerusform>
            <numerusform>Vzorky zachované v „%1“: %n.</numerusform>
            <numerusform>Vzorky zachované v „%1“: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>Vzorky zachované v „%1“: až %n.</numerusform>
            <numerusform>Vzorky zachované v „%1“: až %n.</numerusform>
            <numerusform>Vzorky zachované v „%1“: až %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>Vzorky zachované v „%1“: %n z %2.</numerusform>
            <numerusform>Vzorky zachované v „%1“: %n z %2.</numerusform>
            <numerusform>Vzorky zachované v „%1“: %n z %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>Vzorky zachované v „%1“: až %n z %2.</numerusform>
            <numerusform>Vzorky zachované v „%1“: až %n z %2.</numerusform>
            <numerusform>Vzorky zachované v „%1“: až %n z %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>Sťahovanie nie je úplné: časť údajov neprišla celá.</translation>
    </message>
    <message>
        <source>Missing samples: %1.</source>
        <translation>Chýbajúce vzorky: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Samples not received, at a place the logger does not tell: %n. The samples after that place may sit that many places early.</source>
        <translation>
            <numerusform>Neprijaté vzorky, na mieste, ktoré záznamník neuvádza: %n. Vzorky za týmto miestom môžu byť posunuté o rovnaký počet miest dopredu.</numerusform>
            <numerusform>Neprijaté vzorky, na mieste, ktoré záznamník neuvádza: %n. Vzorky za týmto miestom môžu byť posunuté o rovnaký počet miest dopredu.</numerusform>
            <numerusform>Neprijaté vzorky, na mieste, ktoré záznamník neuvádza: %n. Vzorky za týmto miestom môžu byť posunuté o rovnaký počet miest dopredu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger still holds the run. Download it again?</source>
        <translation>Meranie je stále uložené v záznamníku. Stiahnuť ho znova?</translation>
    </message>
    <message>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>Záznamník na %1 neodpovedal na požiadavku zastaviť meranie, preto ho Velmo odpojil.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>Skontrolujte, či je záznamník zapnutý a jeho kábel zapojený, a potom v ponuke Záznamník zvoľte Pripojiť.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>Záznamník na %1 sa počas merania odpojil.</translation>
    </message>
    <message>
        <source>Plug the logger in again to go on.</source>
        <translation>Ak chcete pokračovať, záznamník znova zapojte.</translation>
    </message>
    <message>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>Záznamník na %1 prestal posielať údaje pred koncom merania, preto Velmo meranie ukončil.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>Pred ďalším meraním skontrolujte, či je záznamník zapnutý a jeho kábel zapojený.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Aktualizácia prebehla úspešne.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Aktualizácia prebehla úspešne.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Aktualizácia firmvéru.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Pri aktualizácii nastala chyba. Záznamník resetujte: držte vypínač, kým sa LED nerozsvieti načerveno. Potom ho pustite a skúste aktualizáciu znova.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the download.</source>
        <translation>Záznamník na %1 sa počas sťahovania odpojil.</translation>
    </message>
    <message>
        <source>The logger still holds the run: plug it in again and choose Download to download it again.</source>
        <translation>Meranie je stále uložené v záznamníku: znova ho zapojte a zvoľte Stiahnuť, aby ste ho stiahli znova.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Sampling Mode</source>
        <translation>Režim merania</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Automatické meranie</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Meranie času optickými bránami</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metóda</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Pri jednej bráne</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Medzi bránami</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Kyvadlo (jedna brána)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Hodnota nemôže byť záporná.</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <source>not an http or https address</source>
        <translation>nie je to adresa http ani https</translation>
    </message>
    <message>
        <source>redirected to an address that is not allowed</source>
        <translation>presmerované na nepovolenú adresu</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>väčšie ako %1 bajtov</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>v časovom limite neprišla odpoveď</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Sensors</source>
        <translation>Senzory</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Veličiny</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Krivka</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mierka</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Aktuálna hodnota</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spúšťač</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Vzorkovanie</translation>
    </message>
    <message>
        <source>Manual Values</source>
        <translation>Ručné hodnoty</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>Názov osi x</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Os x</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Stručné nastavenie</translation>
    </message>
    <message>
        <source>Full Setup</source>
        <translation>Úplné nastavenie</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Číslo vzorky</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n deň</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>%1 sekundy</numerusform>
            <numerusform>%1 sekundy</numerusform>
            <numerusform>%1 sekundy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a length in two parts: the larger unit, then the next (&quot;1 minute 40 seconds&quot;)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation>Príliš málo vzoriek.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Neplatné hodnoty.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Neplatné hodnoty</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Mimo rozsahu.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>arccos je definovaný na [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>arcsin je definovaný na [-1 , 1]</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Mocninová krivka</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Hodnoty musia byť väčšie ako nula</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Exponenciálne preloženie je definované na (0 , ∞) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Hodnoty musia byť väčšie ako 0</translation>
    </message>
    <message>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>Tieto vzorky neurčujú krivku: zvoľte nižší stupeň alebo širší úsek.</translation>
    </message>
    <message>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>Tieto vzorky boli zadané ručne, bez intervalu vzorkovania, preto nemajú frekvenčné spektrum.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nedostatok pamäte.</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integrál</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Priem</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Meranie krvného tlaku sa nepodarilo.</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Systolický tlak</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Diastolický tlak</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>STK (stredný arteriálny tlak)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Pulz:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárna</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Polynóm(%1)(%2)</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Mocninová(%1)</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Exponenciála</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pre</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Skontrolujte, či zobrazené údaje zodpovedajú zvolenej veličine a metóde</translation>
    </message>
    <message>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>Brána sa zatienila a uvoľnila v nemerateľne krátkom čase: nedá sa vypočítať žiadna hodnota. Skontrolujte vzorkovaciu frekvenciu údajov.</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A series named with its run: &quot;Voltage (Run 2)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>R² =</source>
        <translation>R² =</translation>
    </message>
</context>
<context>
    <name>CGraphProperties</name>
    <message>
        <source>Graph Properties</source>
        <translation>Vlastnosti grafu</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Krivka</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Automatická mierka</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>Štýl krivky</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadna</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>mikro</translation>
    </message>
    <message>
        <source>The minimum is not a number.</source>
        <translation>Minimum nie je číslo.</translation>
    </message>
    <message>
        <source>The maximum is not a number.</source>
        <translation>Maximum nie je číslo.</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum.</source>
        <translation>Minimum musí byť menšie ako maximum.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Naozaj chcete odstrániť túto poznámku?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Súbor sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Exporting the graph ...</source>
        <translation>Graf sa exportuje ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Naozaj chcete odstrániť túto krivku?</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Smernica = </translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>Plocha = </translation>
    </message>
    <message>
        <source> dx=</source>
        <translation> dx=</translation>
    </message>
    <message>
        <source> dy=</source>
        <translation> dy=</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Priblížiť</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Orezať</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posunúť</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatická mierka</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Druhý kurzor</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Pridať poznámku</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Presunúť poznámku</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopírovať graf</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Predpoveď</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Nakresliť predpoveď</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Vymazať predpoveď</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>The graph was saved as %1.

No spreadsheet program was found to open it.</source>
        <translation>Graf bol uložený ako %1.

Nenašiel sa žiadny tabuľkový procesor, ktorý by súbor otvoril.</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>Naozaj chcete vymazať tieto údaje?</translation>
    </message>
</context>
<context>
    <name>CLogicManager</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>TESKLink</source>
        <translation>TESKLink</translation>
    </message>
    <message>
        <source>Sondrel (USB)</source>
        <translation>Sondrel (USB)</translation>
    </message>
    <message>
        <source>Connect the logger by USB before updating its firmware.</source>
        <translation>Pred aktualizáciou firmvéru pripojte záznamník cez USB.</translation>
    </message>
    <message>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>Firmvér sa dá aktualizovať iba cez USB. Pripojte záznamník cez USB a skúste to znova.</translation>
    </message>
    <message>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>Záznamník je zaneprázdnený. Zastavte meranie a skúste to znova.</translation>
    </message>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Súbor firmvéru sa nedá prečítať.</translation>
    </message>
    <message>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>Tento súbor firmvéru nie je určený pre tento model záznamníka.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>– zadajte ďalšiu hodnotu</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Merače</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>Current Setup Summary</source>
        <translation>Súhrn aktuálneho nastavenia</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Frekvencia:</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Frekvencia</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Trvanie</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Úplné nastavenie &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>COpenFailure</name>
    <message>
        <source>The file ended before all of it was read</source>
        <translation>Súbor sa skončil skôr, než bol celý prečítaný</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Súbor neexistuje</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Toto je priečinok, nie súbor</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>Zosilňovač ISE</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Prázdny</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Napätie</translation>
    </message>
    <message>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>±25V</source>
        <comment>Sensors List</comment>
        <translation>±25V</translation>
    </message>
    <message>
        <source>0 - 5V</source>
        <comment>Sensors List</comment>
        <translation>0 - 5V</translation>
    </message>
    <message>
        <source>±2.5V</source>
        <comment>Sensors List</comment>
        <translation>±2.5V</translation>
    </message>
    <message>
        <source>±50mV</source>
        <comment>Sensors List</comment>
        <translation>±50mV</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Sensors List</comment>
        <translation>Svetlo</translation>
    </message>
    <message>
        <source>lx</source>
        <comment>Sensors List</comment>
        <translation>lx</translation>
    </message>
    <message>
        <source>0 - 130klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 130klx</translation>
    </message>
    <message>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>0 - 190W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 190W/m²</translation>
    </message>
    <message>
        <source>0 - 6.6lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.6lx</translation>
    </message>
    <message>
        <source>0 - 0.01W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.01W/m²</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Sensors List</comment>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>g</source>
        <comment>Sensors List</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>±5g</source>
        <comment>Sensors List</comment>
        <translation>±5g</translation>
    </message>
    <message>
        <source>m/s²</source>
        <comment>Sensors List</comment>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>±50m/s²</source>
        <comment>Sensors List</comment>
        <translation>±50m/s²</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Prúd</translation>
    </message>
    <message>
        <source>A</source>
        <comment>Sensors List</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>±250mA</source>
        <comment>Sensors List</comment>
        <translation>±250mA</translation>
    </message>
    <message>
        <source>±2.5A</source>
        <comment>Sensors List</comment>
        <translation>±2.5A</translation>
    </message>
    <message>
        <source>0 - 20mA</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mA</translation>
    </message>
    <message>
        <source>pH</source>
        <comment>Sensors List</comment>
        <translation>pH</translation>
    </message>
    <message>
        <source>0 - 14pH</source>
        <comment>Sensors List</comment>
        <translation>0 - 14pH</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>Sensors List</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>-25 - 125°C</source>
        <comment>Sensors List</comment>
        <translation>-25 - 125°C</translation>
    </message>
    <message>
        <source>°F</source>
        <comment>Sensors List</comment>
        <translation>°F</translation>
    </message>
    <message>
        <source>-13 - 257°F</source>
        <comment>Sensors List</comment>
        <translation>-13 - 257°F</translation>
    </message>
    <message>
        <source>-40 - 140°C</source>
        <comment>Sensors List</comment>
        <translation>-40 - 140°C</translation>
    </message>
    <message>
        <source>-40 - 284°F</source>
        <comment>Sensors List</comment>
        <translation>-40 - 284°F</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>-5 - 110°C</source>
        <comment>Sensors List</comment>
        <translation>-5 - 110°C</translation>
    </message>
    <message>
        <source>23 - 230°F</source>
        <comment>Sensors List</comment>
        <translation>23 - 230°F</translation>
    </message>
    <message>
        <source>-200 - 400°C</source>
        <comment>Sensors List</comment>
        <translation>-200 - 400°C</translation>
    </message>
    <message>
        <source>-328 - 752°F</source>
        <comment>Sensors List</comment>
        <translation>-328 - 752°F</translation>
    </message>
    <message>
        <source>0 - 750°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 750°C</translation>
    </message>
    <message>
        <source>32 - 1382°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 1382°F</translation>
    </message>
    <message>
        <source>0 - 1200°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 1200°C</translation>
    </message>
    <message>
        <source>32 - 2192°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 2192°F</translation>
    </message>
    <message>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Tep (záťaž)</translation>
    </message>
    <message>
        <source>bpm</source>
        <comment>Sensors List</comment>
        <translation>bpm</translation>
    </message>
    <message>
        <source>0 - 200bpm</source>
        <comment>Sensors List</comment>
        <translation>0 - 200bpm</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Prietok</translation>
    </message>
    <message>
        <source>m/s</source>
        <comment>Sensors List</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>0 - 4m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 4m/s</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>bar</source>
        <comment>Sensors List</comment>
        <translation>bar</translation>
    </message>
    <message>
        <source>150 - 1150mbar</source>
        <comment>Sensors List</comment>
        <translation>150 - 1150mbar</translation>
    </message>
    <message>
        <source>atm</source>
        <comment>Sensors List</comment>
        <translation>atm</translation>
    </message>
    <message>
        <source>0.148 - 1.135atm</source>
        <comment>Sensors List</comment>
        <translation>0.148 - 1.135atm</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>15 - 115kPa</source>
        <comment>Sensors List</comment>
        <translation>15 - 115kPa</translation>
    </message>
    <message>
        <source>ECG/EKG</source>
        <comment>Sensors List</comment>
        <translation>EKG</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Sensors List</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>0.2 - 10m</source>
        <comment>Sensors List</comment>
        <translation>0.2 - 10m</translation>
    </message>
    <message>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť (von)</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie (von)</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť (dnu)</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie (dnu)</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť</translation>
    </message>
    <message>
        <source>%</source>
        <comment>Sensors List</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>0 - 100%</source>
        <comment>Sensors List</comment>
        <translation>0 - 100%</translation>
    </message>
    <message>
        <source>EEG</source>
        <comment>Sensors List</comment>
        <translation>EEG</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Kyslík DO2</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Tep</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Vodivosť</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>0 - 20mS</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mS</translation>
    </message>
    <message>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Spirometer</translation>
    </message>
    <message>
        <source>L/min</source>
        <comment>Sensors List</comment>
        <translation>L/min</translation>
    </message>
    <message>
        <source>±315L/min</source>
        <comment>Sensors List</comment>
        <translation>±315L/min</translation>
    </message>
    <message>
        <source>L/sec</source>
        <comment>Sensors List</comment>
        <translation>L/sec</translation>
    </message>
    <message>
        <source>±5.25L/sec</source>
        <comment>Sensors List</comment>
        <translation>±5.25L/sec</translation>
    </message>
    <message>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>GM počítač</translation>
    </message>
    <message>
        <source>Bq</source>
        <comment>Sensors List</comment>
        <translation>Bq</translation>
    </message>
    <message>
        <source>0 - 1023Bq</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023Bq</translation>
    </message>
    <message>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Počítadlo kvapiek</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Objem</translation>
    </message>
    <message>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * Objem kvapky</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť vetra</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>0 - 200km/h</source>
        <comment>Sensors List</comment>
        <translation>0 - 200km/h</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Smer vetra</translation>
    </message>
    <message>
        <source>deg</source>
        <comment>Sensors List</comment>
        <translation>deg</translation>
    </message>
    <message>
        <source>0 - 360deg</source>
        <comment>Sensors List</comment>
        <translation>0 - 360deg</translation>
    </message>
    <message>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Inteligentná kladka</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>neobmedzené</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Kolorimeter</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Sila</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Sila, ťah kladný</translation>
    </message>
    <message>
        <source>N</source>
        <comment>Sensors List</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>±10N</source>
        <comment>Sensors List</comment>
        <translation>±10N</translation>
    </message>
    <message>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Sila, tlak kladný</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>Sensors List</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>0 - 1.02kg</source>
        <comment>Sensors List</comment>
        <translation>0 - 1.02kg</translation>
    </message>
    <message>
        <source>0 - 1020g</source>
        <comment>Sensors List</comment>
        <translation>0 - 1020g</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gauss</translation>
    </message>
    <message>
        <source>±100gauss</source>
        <comment>Sensors List</comment>
        <translation>±100gauss</translation>
    </message>
    <message>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť 2%</translation>
    </message>
    <message>
        <source>0 - 700kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 700kPa</translation>
    </message>
    <message>
        <source>0 - 7000mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 7000mbar</translation>
    </message>
    <message>
        <source>0 - 6.9atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.9atm</translation>
    </message>
    <message>
        <source>±50N</source>
        <comment>Sensors List</comment>
        <translation>±50N</translation>
    </message>
    <message>
        <source>0 - 5.1kg</source>
        <comment>Sensors List</comment>
        <translation>0 - 5.1kg</translation>
    </message>
    <message>
        <source>0 - 5100g</source>
        <comment>Sensors List</comment>
        <translation>0 - 5100g</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>±2gauss</source>
        <comment>Sensors List</comment>
        <translation>±2gauss</translation>
    </message>
    <message>
        <source>0 - 300lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 300lx</translation>
    </message>
    <message>
        <source>0 - 0.44W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.44W/m²</translation>
    </message>
    <message>
        <source>g/L</source>
        <comment>Sensors List</comment>
        <translation>g/L</translation>
    </message>
    <message>
        <source>0 - 14mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 14mg/L</translation>
    </message>
    <message>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Kyslík O2</translation>
    </message>
    <message>
        <source>0 - 12.5mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 12.5mg/L</translation>
    </message>
    <message>
        <source>0 - 25%</source>
        <comment>Sensors List</comment>
        <translation>0 - 25%</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>Sensors List</comment>
        <translation>Zrážky</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Sensors List</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>0 - 204mm</source>
        <comment>Sensors List</comment>
        <translation>0 - 204mm</translation>
    </message>
    <message>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Otáčavý pohyb</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>0-360°</source>
        <comment>Sensors List</comment>
        <translation>0-360°</translation>
    </message>
    <message>
        <source>rad</source>
        <comment>Sensors List</comment>
        <translation>rad</translation>
    </message>
    <message>
        <source>0 - 6.28rad</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.28rad</translation>
    </message>
    <message>
        <source>±1000m</source>
        <comment>Sensors List</comment>
        <translation>±1000m</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Uhlová rýchlosť</translation>
    </message>
    <message>
        <source>rad/s</source>
        <comment>Sensors List</comment>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>±1000rad/s</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Uhlové zrýchlenie</translation>
    </message>
    <message>
        <source>rad/s²</source>
        <comment>Sensors List</comment>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>±1000rad/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s²</translation>
    </message>
    <message>
        <source>±1000m/s</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s</translation>
    </message>
    <message>
        <source>±1000m/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s²</translation>
    </message>
    <message>
        <source>0 - 10kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 10kPa</translation>
    </message>
    <message>
        <source>0 - 100mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 100mbar</translation>
    </message>
    <message>
        <source>0 - 0.1atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1atm</translation>
    </message>
    <message>
        <source>cm H2O</source>
        <comment>Sensors List</comment>
        <translation>cm H2O</translation>
    </message>
    <message>
        <source>0 - 100cm</source>
        <comment>Sensors List</comment>
        <translation>0 - 100cm</translation>
    </message>
    <message>
        <source>L</source>
        <comment>Sensors List</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>0 - 0.0785 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.0785 * Priemer²</translation>
    </message>
    <message>
        <source>±2000gauss</source>
        <comment>Sensors List</comment>
        <translation>±2000gauss</translation>
    </message>
    <message>
        <source>±0.2T</source>
        <comment>Sensors List</comment>
        <translation>±0.2T</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>dB</source>
        <comment>Sensors List</comment>
        <translation>dB</translation>
    </message>
    <message>
        <source>40 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>40 - 110dB</translation>
    </message>
    <message>
        <source>CO2</source>
        <comment>Sensors List</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0 - 5000ppm</source>
        <comment>Sensors List</comment>
        <translation>0 - 5000ppm</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>Sensors List</comment>
        <translation>Náboj</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Náboj ±0.25</translation>
    </message>
    <message>
        <source>C</source>
        <comment>Sensors List</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>±0.25μC</source>
        <comment>Sensors List</comment>
        <translation>±0.25μC</translation>
    </message>
    <message>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Svetlo-150K</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Svetlo-6000</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Svetlo-600</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Zákal</translation>
    </message>
    <message>
        <source>NTU</source>
        <comment>Sensors List</comment>
        <translation>NTU</translation>
    </message>
    <message>
        <source>0 - 200NTU</source>
        <comment>Sensors List</comment>
        <translation>0 - 200NTU</translation>
    </message>
    <message>
        <source>ISE</source>
        <comment>Sensors List</comment>
        <translation>ISE</translation>
    </message>
    <message>
        <source>0-5V</source>
        <comment>Sensors List</comment>
        <translation>0-5V</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť pôdy</translation>
    </message>
    <message>
        <source>CB</source>
        <comment>Sensors List</comment>
        <translation>CB</translation>
    </message>
    <message>
        <source>0 - 200CB</source>
        <comment>Sensors List</comment>
        <translation>0 - 200CB</translation>
    </message>
    <message>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Náboj ±0.025</translation>
    </message>
    <message>
        <source>±0.025μC</source>
        <comment>Sensors List</comment>
        <translation>±0.025μC</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Tlak v manžete</translation>
    </message>
    <message>
        <source>mmHg</source>
        <comment>Sensors List</comment>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>0 - 250 mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250 mmHg</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Dvojosové magnetické pole</translation>
    </message>
    <message>
        <source>±40mT</source>
        <comment>Sensors List</comment>
        <translation>±40mT</translation>
    </message>
    <message>
        <source>±100mT</source>
        <comment>Sensors List</comment>
        <translation>±100mT</translation>
    </message>
    <message>
        <source>UVA</source>
        <comment>Sensors List</comment>
        <translation>UVA</translation>
    </message>
    <message>
        <source>0 - 200[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 200[W/m²]</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>UVB</source>
        <comment>Sensors List</comment>
        <translation>UVB</translation>
    </message>
    <message>
        <source>0 - 0.1[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1[W/m²]</translation>
    </message>
    <message>
        <source>20 - 400kPa</source>
        <comment>Sensors List</comment>
        <translation>20 - 400kPa</translation>
    </message>
    <message>
        <source>200 - 4000mbar</source>
        <comment>Sensors List</comment>
        <translation>200 - 4000mbar</translation>
    </message>
    <message>
        <source>0 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 3.95atm</translation>
    </message>
    <message>
        <source>-30 - 50°C</source>
        <comment>Sensors List</comment>
        <translation>-30 - 50°C</translation>
    </message>
    <message>
        <source>-22 - 122°F</source>
        <comment>Sensors List</comment>
        <translation>-22 - 122°F</translation>
    </message>
    <message>
        <source>°K</source>
        <comment>Sensors List</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>243.15 - 323.15°K</source>
        <comment>Sensors List</comment>
        <translation>243.15 - 323.15K</translation>
    </message>
    <message>
        <source>UV</source>
        <comment>Sensors List internal UV</comment>
        <translation>UV</translation>
    </message>
    <message>
        <source>UV</source>
        <comment>Sensors List</comment>
        <translation>UV</translation>
    </message>
    <message>
        <source>0.19 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0.19 - 3.95atm</translation>
    </message>
    <message>
        <source>Sound 45-80dB</source>
        <comment>Sensors List</comment>
        <translation>Zvuk 45-80dB</translation>
    </message>
    <message>
        <source>45 - 80dB</source>
        <comment>Sensors List</comment>
        <translation>45 - 80dB</translation>
    </message>
    <message>
        <source>±1.5V</source>
        <comment>Sensors List</comment>
        <translation>±1.5V</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Kyslík</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>Zvuk 65-110dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Povrchová teplota</translation>
    </message>
    <message>
        <source>233.15 - 413.15°K</source>
        <comment>Sensors List</comment>
        <translation>233.15 - 413.15K</translation>
    </message>
    <message>
        <source>350-10000ppm</source>
        <comment>Sensors List</comment>
        <translation>350-10000ppm</translation>
    </message>
    <message>
        <source>73 - 673°K</source>
        <comment>Sensors List</comment>
        <translation>73 - 673K</translation>
    </message>
    <message>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie x</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie y</translation>
    </message>
    <message>
        <source>0 - 1000m</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000m</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Optická brána</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±30V</translation>
    </message>
    <message>
        <source>±30V</source>
        <comment>Sensors List</comment>
        <translation>±30V</translation>
    </message>
    <message>
        <source>TRMS</source>
        <comment>Sensors List</comment>
        <translation>TRMS</translation>
    </message>
    <message>
        <source>0-20V</source>
        <comment>Sensors List</comment>
        <translation>0-20V</translation>
    </message>
    <message>
        <source>±10m/s²</source>
        <comment>Sensors List</comment>
        <translation>±10m/s²</translation>
    </message>
    <message>
        <source>Total Counts</source>
        <comment>Sensors List</comment>
        <translation>Celkový počet impulzov</translation>
    </message>
    <message>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>Impulzy za minútu</translation>
    </message>
    <message>
        <source>CPM</source>
        <comment>Sensors List</comment>
        <translation>CPM</translation>
    </message>
    <message>
        <source>0 - 350000CPM</source>
        <comment>Sensors List</comment>
        <translation>0 - 350000CPM</translation>
    </message>
    <message>
        <source>Counts Per Second</source>
        <comment>Sensors List</comment>
        <translation>Impulzy za sekundu</translation>
    </message>
    <message>
        <source>CPS</source>
        <comment>Sensors List</comment>
        <translation>CPS</translation>
    </message>
    <message>
        <source>0 - 3500CPS</source>
        <comment>Sensors List</comment>
        <translation>0 - 3500CPS</translation>
    </message>
    <message>
        <source>0 - 1000000mm</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000mm</translation>
    </message>
    <message>
        <source>273.15 - 1473.15°K</source>
        <comment>Sensors List</comment>
        <translation>273.15 - 1473.15K</translation>
    </message>
    <message>
        <source>Force ±10N</source>
        <comment>Sensors List</comment>
        <translation>Sila ±10N</translation>
    </message>
    <message>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>Sila ±50N</translation>
    </message>
    <message>
        <source>-40 - 125°C</source>
        <comment>Sensors List</comment>
        <translation>-40 - 125°C</translation>
    </message>
    <message>
        <source>0 - 11[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 11[W/m²]</translation>
    </message>
    <message>
        <source>0 - 128000klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 128000klx</translation>
    </message>
    <message>
        <source>0-150klx</source>
        <comment>Light Sensor range</comment>
        <translation>0-150klx</translation>
    </message>
    <message>
        <source>0-6000lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-6000lx</translation>
    </message>
    <message>
        <source>0-600lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-600lx</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 200[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 200[W/m²]</translation>
    </message>
    <message>
        <source>65-110dB</source>
        <comment>Sound range</comment>
        <translation>65-110dB</translation>
    </message>
    <message>
        <source>45-80dB</source>
        <comment>Sound range</comment>
        <translation>45-80dB</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Microphone</comment>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Citlivý</translation>
    </message>
    <message>
        <source>± 50N</source>
        <comment>force range</comment>
        <translation>± 50N</translation>
    </message>
    <message>
        <source>± 10N</source>
        <comment>force range</comment>
        <translation>± 10N</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 0.1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 0.1[W/m²]</translation>
    </message>
    <message>
        <source>± 25V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 25V</translation>
    </message>
    <message>
        <source>± 10V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 10V</translation>
    </message>
    <message>
        <source>± 1V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 1V</translation>
    </message>
    <message>
        <source>ISE0</source>
        <translation>ISE0</translation>
    </message>
    <message>
        <source>ISE1</source>
        <translation>ISE1</translation>
    </message>
    <message>
        <source>±250nC</source>
        <translation>±250nC</translation>
    </message>
    <message>
        <source>±25nC</source>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Trojosové magnetické pole</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Dvojosové magnetické pole</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>Amónne ióny</translation>
    </message>
    <message>
        <source>Bromide</source>
        <translation>Bromid</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Vápnik</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>Chlorid</translation>
    </message>
    <message>
        <source>Fluoride</source>
        <translation>Fluorid</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Olovo</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>Dusičnan</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Draslík</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodík</translation>
    </message>
</context>
<context>
    <name>CSettingsSaves</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nastavenie sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Velmo keeps them while it runs and tries again with the next change.</source>
        <translation>Velmo ho uchová, kým beží, a skúsi to znova pri ďalšej zmene.</translation>
    </message>
    <message>
        <source>Close Velmo anyway?</source>
        <translation>Napriek tomu zavrieť Velmo?</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 sa nepodarilo prečítať: %2.</translation>
    </message>
    <message>
        <source>Velmo starts in English.</source>
        <translation>Velmo sa spúšťa v angličtine.</translation>
    </message>
    <message>
        <source>Velmo starts with the default settings.</source>
        <translation>Velmo sa spúšťa s predvolenými nastaveniami.</translation>
    </message>
</context>
<context>
    <name>CSettingsWriter</name>
    <message>
        <source>The folder does not answer</source>
        <translation>Priečinok neodpovedá</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Spúšťací senzor</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Vynulované</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Port senzora</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Číslo portu</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibrované</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Každú hodinu</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Každých 30 minút</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Každých 10 minút</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Každú minútu</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Každých 10 sekúnd</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Každú sekundu</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 vzoriek za sekundu</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n vzorka za sekundu</numerusform>
            <numerusform>%n vzorky za sekundu</numerusform>
            <numerusform>%n vzoriek za sekundu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSondrelManager</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>Údaje uložené v záznamníku sa nepodarilo prečítať a nič sa nestiahlo. Skúste sťahovanie znova.</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>Do tabuľky sa dajú vložiť iba reálne čísla</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Čas (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Začiarkavacie políčko</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Strana </translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Tabuľka</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Sledovať údaje</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Číslo vzorky</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Odstrániť stĺpec?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Zmeniť písmo stĺpca</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Odstrániť stĺpec</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Move Axis</source>
        <translation>Posunúť osi</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Zobraziť osi</translation>
    </message>
    <message>
        <source>Set Axis Angle</source>
        <translation>Uhol osí</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Vybrať objekt</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Spustiť sledovanie</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Sledovanie automaticky/ručne</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Predchádzajúca snímka</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Ďalšia snímka</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Sledovaný objekt:</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otvoriť videosúbor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Názov súboru, ktorý chcete otvoriť, obsahuje nepovolené znaky. Premenujte súbor a skúste to znova.</translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation>Videosúbor sa nepodarilo načítať...</translation>
    </message>
    <message>
        <source>Video file not found.</source>
        <translation>Videosúbor sa nenašiel.</translation>
    </message>
    <message>
        <source>Loading video file failed </source>
        <translation>Videosúbor sa nepodarilo načítať </translation>
    </message>
    <message>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>Videosúbor sa nepodarilo načítať. Nainštalujte vhodné kodeky pre tento súbor.</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Analýza videa</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Analýza videa </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Poloha x</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Poloha y</translation>
    </message>
    <message>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>Video sa nepodarilo skopírovať vedľa súboru pracovného priestoru: %1</translation>
    </message>
    <message>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>Pracovný priestor odkazuje na video, ktoré sa nedá otvoriť: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <source>TextLabel</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>start recording</source>
        <translation>spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Run Experiment</source>
        <translation>Spustiť meranie</translation>
    </message>
    <message>
        <source>play</source>
        <translation>prehrať</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Synced Video</source>
        <translation>Synchronizované video</translation>
    </message>
    <message>
        <source>camera unavailable</source>
        <translation>kamera nie je dostupná</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Chyba nahrávania</translation>
    </message>
    <message>
        <source>The video cannot be recorded in %1.</source>
        <translation>Video sa nedá nahrávať do %1.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Camera error</source>
        <translation>Chyba kamery</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Vyberte krivku.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Umiestnite na krivku dva kurzory.</translation>
    </message>
    <message>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>Z vašich údajov sa teraz vytvorí graf Fourierovej transformácie. K pôvodným údajom sa dostanete, ak pôvodné meranie pretiahnete do nového grafu.</translation>
    </message>
    <message>
        <source>%1 can be opened once the run has ended.</source>
        <translation>%1 sa dá otvoriť, až keď sa meranie skončí.</translation>
    </message>
    <message>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>Velmo nemôže otvoriť port záznamníka %1 (prístup zamietnutý).

Riešenie: pridajte svoj používateľský účet „%2“ do skupiny „%3“, ktorá port vlastní, napríklad v termináli príkazom:
    %4
potom sa odhláste, znova prihláste a v ponuke Záznamník zvoľte Pripojiť.</translation>
    </message>
    <message>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>Port záznamníka %1 používa iný program, preto ho Velmo nemôže otvoriť.

Zatvorte druhý program (napríklad terminálový program alebo ďalšie Velmo) a potom v ponuke Záznamník zvoľte Pripojiť.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Nenašiel sa žiadny záznamník</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Sťahuje sa...</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Aktualizácia prebehla úspešne.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Žiadne krivky</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>Stránky pomocníka sa nenašli. Velmo ich hľadá v priečinku „%1“; ak ich chcete obnoviť, nainštalujte Velmo znova.</translation>
    </message>
    <message>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>Nepodarilo sa spustiť žiadny program na zobrazenie stránky pomocníka. Otvorte „%1“ vo webovom prehliadači.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Záznamník</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Záznamník nezačal merať. Pripojte ho znova.</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>Tento súbor vaša verzia Velmo, žiaľ, nepodporuje.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>Súbor obsahuje viac ako %1 meraní; importovalo sa iba prvých %1.</translation>
    </message>
    <message>
        <source>A series outside any run was passed over.</source>
        <translation>Rad údajov mimo merania sa vynechal.</translation>
    </message>
    <message>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>Súbor obsahuje viac ako %1 radov údajov; importovalo sa iba prvých %1.</translation>
    </message>
    <message>
        <source>Values outside any series were passed over.</source>
        <translation>Hodnoty mimo radu údajov sa vynechali.</translation>
    </message>
    <message>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>Rad údajov obsahuje menej hodnôt, ako uvádza súbor; importovali sa tie, ktoré sú v ňom.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Súbor je prázdny.</translation>
    </message>
    <message>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>Nie je to dátový súbor staršieho formátu Velmo.</translation>
    </message>
    <message>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>Záznam na bajte %1 má neplatnú dĺžku (%2).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>Tento súbor sa nedá otvoriť: zapísala ho skorá verzia Velmo v podobe, ktorú táto verzia nečíta. Obráťte sa na podporu Velmo.</translation>
    </message>
    <message>
        <source>The open workspace was left as it was.</source>
        <translation>Otvorený pracovný priestor zostal nezmenený.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 je väčší ako %2 MB, teda viac, ako môže obsahovať dátový súbor staršieho formátu Velmo. %3</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Otvára sa %1 ...</translation>
    </message>
    <message>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 sa neimportoval. %2
%3</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 je poškodený. Importovalo sa to, čo sa dalo prečítať:</translation>
    </message>
    <message>
        <source>The runs and series could not be opened.</source>
        <translation>Merania a rady údajov sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>Rad údajov obsahuje viac hodnôt x ako y alebo naopak; hodnoty bez páru sa vynechali.</translation>
    </message>
    <message>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>Rad údajov obsahuje hodnoty x bez hodnôt y; tie sa vynechali.</translation>
    </message>
    <message>
        <source>There was not enough memory for every value.</source>
        <translation>Pamäť nestačila na všetky hodnoty.</translation>
    </message>
    <message>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 nie je súbor pracovného priestoru Velmo. Otvorený pracovný priestor zostal nezmenený.</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 je poškodený. Otvorilo sa to, čo sa dalo prečítať:</translation>
    </message>
    <message>
        <source>The file ends inside a record.</source>
        <translation>Súbor sa končí uprostred záznamu.</translation>
    </message>
    <message>
        <source>The file holds records of another format.</source>
        <translation>Súbor obsahuje záznamy iného formátu.</translation>
    </message>
    <message>
        <source>A run whose keys clash with others was left out.</source>
        <translation>Meranie, ktorého kľúče sa zhodujú s inými, sa vynechalo.</translation>
    </message>
    <message>
        <source>A series whose keys clash with others was left out.</source>
        <translation>Rad údajov, ktorého kľúče sa zhodujú s inými, sa vynechal.</translation>
    </message>
    <message>
        <source>A run could not be read completely.</source>
        <translation>Meranie sa nepodarilo prečítať celé.</translation>
    </message>
    <message>
        <source>A series could not be read completely.</source>
        <translation>Rad údajov sa nepodarilo prečítať celý.</translation>
    </message>
    <message>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>Súbor obsahuje viac ako %1 okien; otvorilo sa iba prvých %1.</translation>
    </message>
    <message>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>Súbor obsahuje okno druhu, ktorý táto verzia Velmo nevie otvoriť.</translation>
    </message>
    <message>
        <source>A window could not be read completely.</source>
        <translation>Okno sa nepodarilo prečítať celé.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 sa nepodarilo otvoriť: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3</source>
        <translation>%1 sa nepodarilo prečítať: %2. %3</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <source>Part of the workspace could not be stored.</source>
        <translation>Časť pracovného priestoru sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Ukladá sa %1 ...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Choose measurement:</source>
        <translation>Zvoľte veličinu:</translation>
    </message>
    <message>
        <source>Wheel Radius</source>
        <translation>Polomer kolesa</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Skutočná hodnota</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Nameraná hodnota</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Bod 1:</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Bod 2:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>5 mm</source>
        <translation>5 mm</translation>
    </message>
    <message>
        <source>15 mm</source>
        <translation>15 mm</translation>
    </message>
    <message>
        <source>25 mm</source>
        <translation>25 mm</translation>
    </message>
    <message>
        <source>23.8mm (Green)</source>
        <translation>23.8mm (zelené)</translation>
    </message>
    <message>
        <source>31.8mm (Black)</source>
        <translation>31.8mm (čierne)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibrované</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Zadajte skutočnú hodnotu</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>Hodnota je mimo rozsahu</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Rozsah senzora:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>až</translation>
    </message>
    <message>
        <source>Illegal values.</source>
        <translation>Neplatné hodnoty.</translation>
    </message>
    <message>
        <source>The measured values cannot be the same.</source>
        <translation>Namerané hodnoty nesmú byť rovnaké.</translation>
    </message>
    <message>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>Skutočné hodnoty nesmú byť pri tomto senzore záporné.</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>Aby sa dala kalibrovať iná veličina, kalibrácia senzora sa odstráni. Pokračovať?</translation>
    </message>
</context>
<context>
    <name>CheckedPrint</name>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Tlač zlyhala.</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Preloženie krivky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Preloženie:</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárna</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polynóm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Mocninová</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciálna</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Stupeň:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Curve Fit - %1</source>
        <translation>Preloženie krivky - %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Vyberte krivku.</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <source>Take a sample</source>
        <translation>Odobrať vzorku</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>sensor</source>
        <translation>senzor</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>Prepínač</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Tlačidlo</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Ukážka pred tlačou</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Rozsah tlače</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Riadky</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Objem kvapky</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Objem kvapky (mL):</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Neplatný vstup</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Kalibrovať</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Set &gt;</source>
        <translation>Viac &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <source>ISE amplifier</source>
        <translation>Zosilňovač ISE</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorRangeColumn</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>The logger did not confirm the new range. Check the connection to the logger and choose the range again.</source>
        <translation>Záznamník nepotvrdil nový rozsah. Skontrolujte pripojenie záznamníka a zvoľte rozsah znova.</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>Neprevzaté: zadajte čísla, dolnú hranicu menšiu ako hornú</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čakajte</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Vynulovať</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>–</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Matematická funkcia</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcia:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednotka:</translation>
    </message>
    <message>
        <source>(A*G1) + (B*G2)</source>
        <translation>(A*G1) + (B*G2)</translation>
    </message>
    <message>
        <source>G1:</source>
        <translation>G1:</translation>
    </message>
    <message>
        <source>G2:</source>
        <translation>G2:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>Reset online functions</source>
        <translation>Obnoviť priebežné funkcie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sčítanie</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>Arkuskosínus</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), argument v radiánoch</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arkussínus</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), argument v radiánoch</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosínus</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C), argument v radiánoch</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 mínus prvá vzorka</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivácia</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delenie</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Obálka (dolná)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Dolná obálka G1 s toleranciou A hodnôt</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Obálka (horná)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Horná obálka G1 s toleranciou A hodnôt</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fourierova transformácia</translation>
    </message>
    <message>
        <source>District Fourier Transform of G1</source>
        <translation>Diskrétna Fourierova transformácia G1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Vypočíta frekvenciu G1 (najmenej A hodnôt v perióde)</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integrál</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * súčet G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Kinetická energia</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárna</translation>
    </message>
    <message>
        <source>A * G1 + B</source>
        <translation>A * G1 + B</translation>
    </message>
    <message>
        <source>Ln</source>
        <translation>Ln</translation>
    </message>
    <message>
        <source>A * ln(B * G1)</source>
        <translation>A * ln(B * G1)</translation>
    </message>
    <message>
        <source>Log10</source>
        <translation>Log10</translation>
    </message>
    <message>
        <source>A * log10(B * G1)</source>
        <translation>A * log10(B * G1)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Násobenie</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Kvadratická (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Prevrátená hodnota (1/x)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sínus</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sin(B * G1 + C), argument v radiánoch</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Druhá mocnina (x²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odčítanie</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C), argument v radiánoch</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Vypočíta z G1: systolický a diastolický tlak, STK a tep</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>input</source>
        <translation>vstup</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>vstup:</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Neplatný vstup</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Povolené sú &apos;0&apos;-&apos;9&apos;, &apos;.&apos; a &apos;-&apos;</translation>
    </message>
    <message>
        <source>²</source>
        <translation>²</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>ArcCos</source>
        <translation>ArcCos</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>ArcSin</source>
        <translation>ArcSin</translation>
    </message>
    <message>
        <source>Cos</source>
        <translation>Cos</translation>
    </message>
    <message>
        <source>DeltaY</source>
        <translation>DeltaY</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Delenie</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>DolnáObálka</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>HornáObálka</translation>
    </message>
    <message>
        <source>e^</source>
        <translation>e^</translation>
    </message>
    <message>
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Násobenie</translation>
    </message>
    <message>
        <source>Sin</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Odčítanie</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Priebežná funkcia</translation>
    </message>
    <message>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>Počas merania sa nedajú pridávať priebežné funkcie.</translation>
    </message>
    <message>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>Priebežná funkcia berie všetky zdroje zo vstupov: každému zdroju zvoľte vstup.</translation>
    </message>
    <message>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>Túto funkciu nemožno počítať počas merania: použite ju na uložené meranie.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Už sa zobrazuje najviac povolených 10 priebežných funkcií!</translation>
    </message>
</context>
<context>
    <name>KelvoraDialog</name>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Prihlasovacie meno:</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásiť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Čakajte...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba siete.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Prihlásenie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>chyba spracovania: neplatná odpoveď XML-RPC, nezodpovedá formátu XML-RPC.</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <source>transport error: no http or https address for the service</source>
        <translation>chyba prenosu: služba nemá adresu http ani https</translation>
    </message>
    <message>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>neplatné parametre metódy: hodnotu typu %1 nemožno odoslať</translation>
    </message>
    <message>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>neplatné parametre metódy: parameter %1 obsahuje znak, ktorý XML nedokáže preniesť</translation>
    </message>
    <message>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>chyba prenosu: odpoveď väčšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>transport error: no answer within %1 ms</source>
        <translation>chyba prenosu: žiadna odpoveď do %1 ms</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Prac. priestor</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Režim merania</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otvoriť...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Uložiť &amp;ako</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Sondrel Update</source>
        <translation>Aktualizácia Sondrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Tabuľka</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Merače</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Video Analysis Window</source>
        <translation>Analýza videa</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Zarovnať na mriežku</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Preloženie krivky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Matematické funkcie</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Smernica</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Optická brána</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ukážkové súbory</translation>
    </message>
    <message>
        <source>Login to Kelvora</source>
        <translation>Prihlásiť sa do Kelvora</translation>
    </message>
    <message>
        <source>Upload to Kelvora</source>
        <translation>Nahrať do Kelvora</translation>
    </message>
    <message>
        <source>Stop uploading to Kelvora</source>
        <translation>Zastaviť nahrávanie do Kelvora</translation>
    </message>
    <message>
        <source>Online Upload to Kelvora</source>
        <translation>Priebežne nahrávať do Kelvora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Záznamník</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>Záznamník meria. Chcete meranie zastaviť?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Sledovanie videa ešte prebieha.</translation>
    </message>
    <message>
        <source>Velmo is already running.</source>
        <translation>Velmo už je spustené.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>Obrazy firmvéru (*.bin *.img);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>Záznamník má firmvér %1.%2. Zapísať doň firmvér %3.%4?
Nechajte záznamník pripojený, kým sa aktualizácia neskončí.</translation>
    </message>
    <message>
        <source>Download incomplete</source>
        <translation>Sťahovanie nie je úplné</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Changes will take effect after restarting Velmo.</source>
        <translation>Zmena sa prejaví po reštartovaní Velmo.</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Jazyk sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo.</source>
        <translation>Velmo to skúša ďalej. Keď bude jazyk uložený, prejaví sa po reštartovaní Velmo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>k</source>
        <comment>kilo unit</comment>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <comment>mili unit</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <comment>Calculator Message</comment>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>Neplatný operand</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>Neznámy operátor</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>Neznáma funkcia</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Chýba zátvorka</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Neuzavretá zátvorka</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Chýba operand</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>Chýba operand</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>Chýba operácia</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Funkcii chýba operand</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Funkcii chýba zátvorka</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Neplatný operand faktoriálu</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Neplatný operand odmocniny</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Neplatný operand ln</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Neplatný operand log</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Neplatný operand prevrátenej hodnoty</translation>
    </message>
    <message>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>Pretečenie</translation>
    </message>
    <message>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>Nie je číslo</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť vetra</translation>
    </message>
    <message>
        <source>mph</source>
        <comment>Sensors List</comment>
        <translation>mph</translation>
    </message>
    <message>
        <source>0 - 200mph</source>
        <comment>Sensors List</comment>
        <translation>0 - 200mph</translation>
    </message>
    <message>
        <source>knots</source>
        <comment>Sensors List</comment>
        <translation>uzly</translation>
    </message>
    <message>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173 uzlov</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole</translation>
    </message>
    <message>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole ±10</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>Magnetic ±0.2</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole ±0.2</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Prázdny</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Napätie</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±25</translation>
    </message>
    <message>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>± 25V</source>
        <comment>Sensors List</comment>
        <translation>± 25V</translation>
    </message>
    <message>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±10</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±1</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Otáčavý pohyb</translation>
    </message>
    <message>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>Tep pri záťaži</translation>
    </message>
    <message>
        <source>bpm</source>
        <comment>Sensors List</comment>
        <translation>bpm</translation>
    </message>
    <message>
        <source>0 - 250bpm</source>
        <comment>Sensors List</comment>
        <translation>0 - 250bpm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>Sensors List</comment>
        <translation>Zosilňovač ISE</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>Zosilňovač ISE</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>Zosilňovač ISE</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>Elektrostatický náboj</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>Elektrostatický náboj</translation>
    </message>
    <message>
        <source>nC</source>
        <comment>Sensors List</comment>
        <translation>nC</translation>
    </message>
    <message>
        <source>±250nC</source>
        <comment>sensors List</comment>
        <translation>±250nC</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>sensors List</comment>
        <translation>Elektrostatický náboj</translation>
    </message>
    <message>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Rozpustený kyslík</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>Rozpustený kyslík</translation>
    </message>
    <message>
        <source>mg/L</source>
        <comment>Sensors List</comment>
        <translation>mg/L</translation>
    </message>
    <message>
        <source>0 - 14mg/L</source>
        <comment>sensors List</comment>
        <translation>0 - 14mg/L</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota (rozpustený kyslík)</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>Teplota (rozpustený kyslík)</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>Sensors List</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>-40 - 140°C</source>
        <comment>sensors List</comment>
        <translation>-40 - 140°C</translation>
    </message>
    <message>
        <source>Conductivity </source>
        <comment>Sensors List</comment>
        <translation>Vodivosť </translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>Vodivosť</translation>
    </message>
    <message>
        <source>mS/cm</source>
        <comment>Sensors List</comment>
        <translation>mS/cm</translation>
    </message>
    <message>
        <source>0.05 - 80mS/cm</source>
        <comment>sensors List</comment>
        <translation>0.05 - 80mS/cm</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota (vodivosť)</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>Teplota (vodivosť)</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>Sensors List</comment>
        <translation>EKG</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>sensors List</comment>
        <translation>EKG</translation>
    </message>
    <message>
        <source>0 - 3V</source>
        <comment>sensors List</comment>
        <translation>0 - 3V</translation>
    </message>
    <message>
        <source>Accelerometer X axis </source>
        <comment>Sensors List</comment>
        <translation>Akcelerometer os x </translation>
    </message>
    <message>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>Akcelerometer os x</translation>
    </message>
    <message>
        <source>g</source>
        <comment>Sensors List</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>Accelerometer Y axis </source>
        <comment>Sensors List</comment>
        <translation>Akcelerometer os y </translation>
    </message>
    <message>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>Akcelerometer os y</translation>
    </message>
    <message>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>Akcelerometer os z </translation>
    </message>
    <message>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>Akcelerometer os z</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>Vzdialenosť m</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Sensors List</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>0.2 - 10m</source>
        <comment>sensors List</comment>
        <translation>0.2 - 10m</translation>
    </message>
    <message>
        <source>Distance cm</source>
        <comment>sensors List</comment>
        <translation>Vzdialenosť cm</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Sensors List</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>20 - 1000cm</source>
        <comment>sensors List</comment>
        <translation>20 - 1000cm</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>sensors List</comment>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>m/s</source>
        <comment>Sensors List</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>-15 - 15m/s</source>
        <comment>sensors List</comment>
        <translation>-15 - 15m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>sensors List</comment>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>m/s²</source>
        <comment>Sensors List</comment>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>-24 - 24m/s²</source>
        <comment>sensors List</comment>
        <translation>-24 - 24m/s²</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>Vlhkosť</translation>
    </message>
    <message>
        <source>%</source>
        <comment>Sensors List</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>0 - 100%</source>
        <comment>sensors List</comment>
        <translation>0 - 100%</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>-40 - 125°C</source>
        <comment>sensors List</comment>
        <translation>-40 - 125°C</translation>
    </message>
    <message>
        <source>°F</source>
        <comment>Sensors List</comment>
        <translation>°F</translation>
    </message>
    <message>
        <source>-40 - 257°F</source>
        <comment>sensors List</comment>
        <translation>-40 - 257°F</translation>
    </message>
    <message>
        <source>°K</source>
        <comment>Sensors List</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>233.15 - 398.15°K</source>
        <comment>sensors List</comment>
        <translation>233.15 - 398.15K</translation>
    </message>
    <message>
        <source>Salinity </source>
        <comment>Sensors List</comment>
        <translation>Salinita </translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>Salinita</translation>
    </message>
    <message>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota (salinita)</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>Teplota (salinita)</translation>
    </message>
    <message>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>Anemometer</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Speed 4 - 280km/h</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť 4 - 280km/h</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Smer vetra</translation>
    </message>
    <message>
        <source>deg</source>
        <comment>Sensors List</comment>
        <translation>deg</translation>
    </message>
    <message>
        <source>0 - 360deg</source>
        <comment>Sensors List</comment>
        <translation>0 - 360deg</translation>
    </message>
    <message>
        <source>Ethanol </source>
        <comment>Sensors List</comment>
        <translation>Etanol </translation>
    </message>
    <message>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>Etanol</translation>
    </message>
    <message>
        <source>0 - 4%</source>
        <comment>sensors List</comment>
        <translation>0 - 4%</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota (etanol)</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>Teplota (etanol)</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Dvojosové magnetické pole</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Dvojosové magnetické pole x</translation>
    </message>
    <message>
        <source>mT</source>
        <comment>Sensors List</comment>
        <translation>mT</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>Dvojosové magnetické pole y</translation>
    </message>
    <message>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Trojosové magnetické pole</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Trojosové magnetické pole x</translation>
    </message>
    <message>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>Trojosové magnetické pole y</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>Trojosové magnetické pole z</translation>
    </message>
    <message>
        <source>±8g</source>
        <comment>sensors List</comment>
        <translation>±8g</translation>
    </message>
    <message>
        <source>±16mT</source>
        <comment>sensors List</comment>
        <translation>±16mT</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>CSV Files</source>
        <translation>Súbory CSV</translation>
    </message>
    <message>
        <source>Velmo Files</source>
        <translation>Súbory Velmo</translation>
    </message>
    <message>
        <source>Save CSV File</source>
        <translation>Uložiť súbor CSV</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Otvoriť video</translation>
    </message>
    <message>
        <source>video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Načítať súbor</translation>
    </message>
    <message>
        <source>Velmo files</source>
        <translation>Súbory Velmo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložiť súbor</translation>
    </message>
    <message>
        <source>pvw Files</source>
        <translation>Súbory pvw</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Od - do</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Priemer:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Medián:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Smer. odch.:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Súčet:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Plocha:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Vzorky:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Frekvencia:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Štatistika - %1</translation>
    </message>
    <message>
        <source>%1 (population: divided by n)</source>
        <translation>%1 (základný súbor: delené n)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Vzorky za sekundu</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Sprievodca meraním času: krok 1 z 2 - veličina</translation>
    </message>
    <message>
        <source>What do you want to messure?</source>
        <translation>Čo chcete merať?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Pri jednej bráne</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Medzi bránami</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Kyvadlo (jedna brána)</translation>
    </message>
    <message>
        <source>Collission (two gates)</source>
        <translation>Zrážka (dve brány)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdialenosť:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Sprievodca meraním času: krok 2 z 2 - metóda</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Žiadna vhodná krivka!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Spúšťanie</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Oneskoriť meranie o</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Spustiť meranie, keď</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>nad úrovňou</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>pod úrovňou</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisekúnd</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekúnd</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>The connection to Kelvora has been closed.</source>
        <translation>Spojenie s Kelvora sa ukončilo.</translation>
    </message>
    <message>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>Nie je nastavená adresa služby Kelvora, zdieľanie je preto vypnuté.</translation>
    </message>
    <message>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>Práve prebieha nahrávanie do Kelvora. Prihláste sa znova, keď sa skončí.</translation>
    </message>
    <message>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>Prihlasovacie meno obsahuje znak, ktorý nemožno odoslať do Kelvora (napríklad riadiaci znak). Zadajte prihlasovacie meno znova bez neho.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>Heslo obsahuje znak, ktorý nemožno odoslať do Kelvora (napríklad riadiaci znak). Zadajte heslo znova bez neho.</translation>
    </message>
    <message>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora neodpovedala na prihlásenie podľa očakávania (%1: %2).</translation>
    </message>
    <message>
        <source>There are no series to upload.</source>
        <translation>Nie sú žiadne rady údajov na nahranie.</translation>
    </message>
    <message>
        <source>At most %1 series can be uploaded together.</source>
        <translation>Naraz možno nahrať najviac %1 radov údajov.</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Nepodporovaná frekvencia</translation>
    </message>
    <message>
        <source>A series to upload no longer exists.</source>
        <translation>Rad údajov na nahranie už neexistuje.</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Nepodporovaný senzor</translation>
    </message>
    <message>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora nepridelila novému meraniu číslo.</translation>
    </message>
    <message>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora neodpovedala na vzorky kódom výsledku.</translation>
    </message>
    <message>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora odmietla vzorky (chyba %1).</translation>
    </message>
    <message>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora neodpovedala na koniec merania kódom výsledku.</translation>
    </message>
    <message>
        <source>Kelvora could not be reached: %1</source>
        <translation>Kelvora je nedostupná: %1</translation>
    </message>
    <message>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora hlási poruchu (%1: %2).</translation>
    </message>
    <message>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora hlási chybu %1.</translation>
    </message>
    <message>
        <source>The upload was not started: %1</source>
        <translation>Nahrávanie sa nezačalo: %1</translation>
    </message>
    <message>
        <source>The upload was stopped: %1</source>
        <translation>Nahrávanie sa zastavilo: %1</translation>
    </message>
    <message>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora nepotvrdila koniec nahrávania: %1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Uploading to Kelvora in progress: </source>
        <translation>Prebieha nahrávanie do Kelvora: </translation>
    </message>
    <message>
        <source>Upload to Kelvora completed.</source>
        <translation>Nahrávanie do Kelvora je dokončené.</translation>
    </message>
    <message>
        <source>Uploading to Kelvora stopped.</source>
        <translation>Nahrávanie do Kelvora sa zastavilo.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>v4.01.02</source>
        <translation>v4.01.02</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-weight:600;&quot;&gt;© Quorvane Ltd. 2024&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-weight:600;&quot;&gt;© Quorvane Ltd. 2024&lt;/span&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Verzia firmvéru: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Verzia zavádzača: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>B</source>
        <translation>T</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
</context>
</TS>
