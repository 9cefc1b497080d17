<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Glodinimas vidurkiu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Silpnas</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vidutinis</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Stiprus</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Taškų į kiekvieną pusę:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Averaging - %1</source>
        <translation>Vidurkis - %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Pasirinktinis  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Pastabos tekstas</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Laipsniai</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianai</translation>
    </message>
    <message>
        <source>back</source>
        <translation>atgal</translation>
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
        <translation>Skaičiuotuvas</translation>
    </message>
</context>
<context>
    <name>CCheckedSave</name>
    <message>
        <source>%1 could not be written: %2. The file that was there is as it was.</source>
        <translation>%1 įrašyti nepavyko: %2. Ankstesnis failas liko nepakeistas.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 įrašyti nepavyko: %2.</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Aplanko nėra</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Įrenginyje nebėra vietos</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Viršyta disko kvota</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Prieiga uždrausta</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Failų sistema tik skaitymui</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Aplankas tokiu pavadinimu jau yra</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Failas per didelis</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Įvesties / išvesties klaida</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <source>Connection Center</source>
        <translation>Ryšiai</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>Bluetooth kaupikliai nepasiekiami: neveikia Bluetooth paslauga.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>Nėra Bluetooth adapterio: prijunkite jį, kad pasiektumėte Bluetooth kaupiklius.</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>Bluetooth adapteris išjungtas: įjunkite Bluetooth, kad pasiektumėte susietus kaupiklius.</translation>
    </message>
    <message>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>Per Bluetooth nesusietas nė vienas kaupiklis: susiekite jį sistemos Bluetooth nustatymuose.</translation>
    </message>
    <message>
        <source>Paired over Bluetooth: %1</source>
        <translation>Susieta per Bluetooth: %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Prijungta</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prijungti</translation>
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
        <translation>iškarpa iš </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Pagreitis</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>Jutiklio %1 (įvestis %2) reikšmės yra už jo diapazono ribų: jų negalima perskaičiuoti, ir kol jos ten, jam nieko neįrašoma.</translation>
    </message>
    <message>
        <source>Readings out of range</source>
        <translation>Reikšmės už diapazono ribų</translation>
    </message>
    <message>
        <source>Check the sensor and its connection.</source>
        <translation>Patikrinkite jutiklį ir jo jungtį.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Įvestis %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Kaupiklis atjungtas. Patikrinkite, ar jis pasiekiamas ir įjungtas. Matavimo duomenys lieka kaupiklio atmintyje, vėliau juos galėsite gauti komanda „Atsisiųsti“.</translation>
    </message>
    <message>
        <source>No samples had arrived.</source>
        <translation>Dar negauta nė vieno ėminio.</translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: %n.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: %n.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: iki %n.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: iki %n.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: iki %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: %n iš %2.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: %n iš %2.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: %n iš %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: iki %n iš %2.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: iki %n iš %2.</numerusform>
            <numerusform>Išsaugoti ėminiai sekoje „%1“: iki %n iš %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>Atsisiuntimas nebaigtas: dalis duomenų neatėjo visa.</translation>
    </message>
    <message>
        <source>Missing samples: %1.</source>
        <translation>Trūkstami ėminiai: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Samples not received, at a place the logger does not tell: %n. The samples after that place may sit that many places early.</source>
        <translation>
            <numerusform>Negauti ėminiai, vietoje, kurios kaupiklis nenurodo: %n. Ėminiai po šios vietos gali būti pasislinkę tiek pat vietų į priekį.</numerusform>
            <numerusform>Negauti ėminiai, vietoje, kurios kaupiklis nenurodo: %n. Ėminiai po šios vietos gali būti pasislinkę tiek pat vietų į priekį.</numerusform>
            <numerusform>Negauti ėminiai, vietoje, kurios kaupiklis nenurodo: %n. Ėminiai po šios vietos gali būti pasislinkę tiek pat vietų į priekį.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger still holds the run. Download it again?</source>
        <translation>Matavimas vis dar saugomas kaupiklyje. Atsisiųsti jį dar kartą?</translation>
    </message>
    <message>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>Kaupiklis prievade %1 neatsakė į prašymą sustabdyti matavimą, todėl Velmo jį atjungė.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>Patikrinkite, ar kaupiklis įjungtas ir jo kabelis prijungtas, tada meniu „Kaupiklis“ pasirinkite „Prijungti“.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>Kaupiklis prievade %1 matavimo metu buvo atjungtas.</translation>
    </message>
    <message>
        <source>Plug the logger in again to go on.</source>
        <translation>Norėdami tęsti, vėl prijunkite kaupiklį.</translation>
    </message>
    <message>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>Kaupiklis prievade %1 nustojo siųsti duomenis prieš matavimo pabaigą, todėl Velmo matavimą baigė.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>Prieš kitą matavimą patikrinkite, ar kaupiklis įjungtas ir jo kabelis prijungtas.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Atnaujinta sėkmingai.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos atnaujinimas</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Atnaujinta sėkmingai.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Mikroprogramos atnaujinimas.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Atnaujinant įvyko klaida. Atkurkite kaupiklį: laikykite įjungimo mygtuką, kol šviesos diodas taps raudonas. Tada atleiskite ir bandykite atnaujinti dar kartą.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the download.</source>
        <translation>Kaupiklis prievade %1 atsisiuntimo metu buvo atjungtas.</translation>
    </message>
    <message>
        <source>The logger still holds the run: plug it in again and choose Download to download it again.</source>
        <translation>Matavimas vis dar saugomas kaupiklyje: vėl jį prijunkite ir pasirinkite „Atsisiųsti“, kad atsisiųstumėte jį dar kartą.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Sampling Mode</source>
        <translation>Matavimo režimas</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Automatinis matavimas</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Laiko matavimas šviesos vartais</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Baigta</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Pagreitis</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Ties vienais vartais</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Tarp vartų</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Švytuoklė (vieni vartai)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Atstumas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Plotis</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Reikšmė negali būti neigiama.</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <source>not an http or https address</source>
        <translation>tai ne http ar https adresas</translation>
    </message>
    <message>
        <source>redirected to an address that is not allowed</source>
        <translation>nukreipta į neleistiną adresą</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>didesnis nei %1 baitų</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>per laukimo laiką atsakymo negauta</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Sensors</source>
        <translation>Jutikliai</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Automatiškai</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Rankiniu būdu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Diapazonas</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Piktograma</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Dydžiai</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Spalva</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Kreivė</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalė</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Dabartinė reikšmė</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Paleidimas</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Ėminių ėmimas</translation>
    </message>
    <message>
        <source>Manual Values</source>
        <translation>Rankinės reikšmės</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>X ašies pavadinimas</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminiai</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trukmė</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X ašis</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Trumpi nustatymai</translation>
    </message>
    <message>
        <source>Full Setup</source>
        <translation>Visi nustatymai</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ėminio nr.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n valanda</numerusform>
            <numerusform>%n valandos</numerusform>
            <numerusform>%n valandų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundė</numerusform>
            <numerusform>%n sekundės</numerusform>
            <numerusform>%n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>%1 sekundės</numerusform>
            <numerusform>%1 sekundės</numerusform>
            <numerusform>%1 sekundės</numerusform>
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
        <translation>Per mažai ėminių.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Netinkamos reikšmės.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Netinkamos reikšmės</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Už diapazono ribų.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>arccos apibrėžtas intervale [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>arcsin apibrėžtas intervale [-1 , 1]</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Laipsninė kreivė</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Reikšmės turi būti didesnės už nulį</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Eksponentinė aproksimacija apibrėžta intervale (0 , ∞) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Reikšmės turi būti didesnės už 0</translation>
    </message>
    <message>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>Šie ėminiai kreivės nenusako: pasirinkite žemesnį laipsnį arba platesnę sritį.</translation>
    </message>
    <message>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>Šie ėminiai įvesti rankiniu būdu, be ėminių intervalo, todėl neturi dažnių spektro.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nepakanka atminties.</translation>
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
        <translation>Integralas</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Vid</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Kraujospūdžio matavimas netinkamas.</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Sistolinis slėgis</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Diastolinis slėgis</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>VAS (vidutinis arterinis slėgis)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Pulsas:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tiesinė</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Daugianaris(%1)(%2)</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Laipsninė(%1)</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Eksponentinė</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Patikrinkite, ar rodomi duomenys atitinka pasirinktą dydį ir (ar) metodą</translation>
    </message>
    <message>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>Vartai buvo uždengti ir atidengti per neišmatuojamai trumpą laiką: reikšmės apskaičiuoti negalima. Patikrinkite duomenų ėminių dažnį.</translation>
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
        <translation>Grafiko savybės</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Kreivė</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Automatinė skalė</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Spalva</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>Kreivės stilius</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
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
        <translation>Minimumas nėra skaičius.</translation>
    </message>
    <message>
        <source>The maximum is not a number.</source>
        <translation>Maksimumas nėra skaičius.</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum.</source>
        <translation>Minimumas turi būti mažesnis už maksimumą.</translation>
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
        <translation>Ar tikrai norite pašalinti šią pastabą?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminiai</translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Failo įrašyti nepavyko.</translation>
    </message>
    <message>
        <source>Exporting the graph ...</source>
        <translation>Grafikas eksportuojamas ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Ar tikrai norite pašalinti šią kreivę?</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Nuolydis = </translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>Plotas = </translation>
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
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Apkirpti</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Slinkti</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatinė skalė</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Žymeklis</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Antras žymeklis</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Pridėti pastabą</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Perkelti pastabą</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Savybės</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopijuoti grafiką</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Prognozė</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Nubrėžti prognozę</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Ištrinti prognozę</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafikas</translation>
    </message>
    <message>
        <source>The graph was saved as %1.

No spreadsheet program was found to open it.</source>
        <translation>Grafikas išsaugotas kaip %1.

Nerasta skaičiuoklės programos, kuri atvertų šį failą.</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>Ar tikrai norite ištrinti šiuos duomenis?</translation>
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
        <translation>Jungiamasi...</translation>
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
        <translation>Prieš atnaujindami mikroprogramą, prijunkite kaupiklį per USB.</translation>
    </message>
    <message>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>Mikroprogramą galima atnaujinti tik per USB. Prijunkite kaupiklį per USB ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>Kaupiklis užimtas. Sustabdykite matavimą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Mikroprogramos failo nepavyksta perskaityti.</translation>
    </message>
    <message>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>Šis mikroprogramos failas skirtas ne šiam kaupiklio modeliui.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos atnaujinimas</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>– įveskite kitą reikšmę</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Matuokliai</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>Current Setup Summary</source>
        <translation>Dabartiniai nustatymai</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Dažnis:</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Dažnis</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trukmė:</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Trukmė</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Visi nustatymai &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>COpenFailure</name>
    <message>
        <source>The file ended before all of it was read</source>
        <translation>Failas baigėsi anksčiau, nei buvo perskaitytas visas</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Failo nėra</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Tai aplankas, o ne failas</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>ISE stiprintuvas</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Tuščia</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Įtampa</translation>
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
        <translation>Šviesa</translation>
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
        <translation>Mikrofonas</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis</translation>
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
        <translation>Srovė</translation>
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
        <translation>Temperatūra</translation>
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
        <translation>Pulsas (krūvis)</translation>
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
        <translation>Srautas</translation>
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
        <translation>Slėgis</translation>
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
        <translation>Atstumas</translation>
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
        <translation>Greitis (tolyn)</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis (tolyn)</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Greitis (artyn)</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis (artyn)</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Drėgmė 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Drėgmė</translation>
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
        <translation>Deguonis DO2</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Pulsas</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Laidumas</translation>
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
        <translation>Spirometras</translation>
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
        <translation>GM skaitiklis</translation>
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
        <translation>Lašų skaitiklis</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Tūris</translation>
    </message>
    <message>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * Lašo tūris</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Vėjo greitis</translation>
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
        <translation>Vėjo kryptis</translation>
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
        <translation>Išmanusis skridinys</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>neribota</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Kolorimetras</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Jėga</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Jėga, tempimas teigiamas</translation>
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
        <translation>Jėga, stūmimas teigiamas</translation>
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
        <translation>Magnetinis laukas</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis laukas</translation>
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
        <translation>Drėgmė 2%</translation>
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
        <translation>Deguonis O2</translation>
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
        <translation>Krituliai</translation>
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
        <translation>Sukamasis judėjimas</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Kampas</translation>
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
        <translation>Kampinis greitis</translation>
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
        <translation>Kampinis pagreitis</translation>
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
        <translation>0 - 0.0785 * Skersmuo²</translation>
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
        <translation>Garsas</translation>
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
        <translation>Krūvis</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Krūvis ±0.25</translation>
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
        <translation>Šviesa-150K</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Šviesa-6000</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Šviesa-600</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Drumstumas</translation>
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
        <translation>Dirvožemio drėgmė</translation>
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
        <translation>Krūvis ±0.025</translation>
    </message>
    <message>
        <source>±0.025μC</source>
        <comment>Sensors List</comment>
        <translation>±0.025μC</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Slėgis manžete</translation>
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
        <translation>Dviejų ašių magnetinis laukas</translation>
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
        <translation>Garsas 45-80dB</translation>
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
        <translation>Deguonis</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>Garsas 65-110dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Paviršiaus temperatūra</translation>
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
        <translation>Pagreitis x</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis y</translation>
    </message>
    <message>
        <source>0 - 1000m</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000m</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Šviesos vartai</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±30V</translation>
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
        <translation>Iš viso impulsų</translation>
    </message>
    <message>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>Impulsai per minutę</translation>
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
        <translation>Impulsai per sekundę</translation>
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
        <translation>Jėga ±10N</translation>
    </message>
    <message>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>Jėga ±50N</translation>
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
        <translation>Įprastas</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Jautrus</translation>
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
        <translation>Trijų ašių magnetinis laukas</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Dviejų ašių magnetinis laukas</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>Amonis</translation>
    </message>
    <message>
        <source>Bromide</source>
        <translation>Bromidas</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Kalcis</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>Chloridas</translation>
    </message>
    <message>
        <source>Fluoride</source>
        <translation>Fluoridas</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Švinas</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>Nitratas</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Kalis</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natris</translation>
    </message>
</context>
<context>
    <name>CSettingsSaves</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nustatymų įrašyti nepavyko.</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Velmo keeps them while it runs and tries again with the next change.</source>
        <translation>Velmo juos saugo, kol veikia, ir bandys dar kartą kito pakeitimo metu.</translation>
    </message>
    <message>
        <source>Close Velmo anyway?</source>
        <translation>Vis tiek uždaryti Velmo?</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 perskaityti nepavyko: %2.</translation>
    </message>
    <message>
        <source>Velmo starts in English.</source>
        <translation>Velmo paleidžiama anglų kalba.</translation>
    </message>
    <message>
        <source>Velmo starts with the default settings.</source>
        <translation>Velmo paleidžiama su numatytaisiais nustatymais.</translation>
    </message>
</context>
<context>
    <name>CSettingsWriter</name>
    <message>
        <source>The folder does not answer</source>
        <translation>Aplankas neatsako</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Paleidimo jutiklis</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Nulis nustatytas</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Jutiklio prievadas</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Prievado numeris</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibruota</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Kas valandą</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Kas 30 minučių</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Kas 10 minučių</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Kas minutę</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Kas 10 sekundžių</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Kas sekundę</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 ėminių per sekundę</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 ėminiai per sekundę</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 ėminių per sekundę</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 ėminių per sekundę</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 ėminių per sekundę</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 ėminių per sekundę</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 ėminių per sekundę</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 ėminių per sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n ėminys per sekundę</numerusform>
            <numerusform>%n ėminiai per sekundę</numerusform>
            <numerusform>%n ėminių per sekundę</numerusform>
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
        <translation>Jungiamasi...</translation>
    </message>
    <message>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>Kaupiklyje saugomų duomenų perskaityti nepavyko, nieko neatsisiųsta. Bandykite atsisiųsti dar kartą.</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>Į lentelę galima įrašyti tik realiuosius skaičius</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Laikas (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Žymimasis langelis</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Puslapis </translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Lentelė</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Sekti duomenis</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Šriftas</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminio nr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Pašalinti stulpelį?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Keisti stulpelio šriftą</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Pašalinti stulpelį</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video</source>
        <translation>Vaizdo įrašas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <source>Move Axis</source>
        <translation>Perkelti ašis</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Rodyti ašis</translation>
    </message>
    <message>
        <source>Set Axis Angle</source>
        <translation>Ašių kampas</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Pasirinkti objektą</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Pradėti sekimą</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Sekimas automatinis/rankinis</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Ankstesnis kadras</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Kitas kadras</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Sekamas objektas:</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Atverti vaizdo failą</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Vaizdo failai</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Failo, kurį bandote atverti, pavadinime yra neleistinų simbolių. Pervadinkite failą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation>Vaizdo failo įkelti nepavyko...</translation>
    </message>
    <message>
        <source>Video file not found.</source>
        <translation>Vaizdo failas nerastas.</translation>
    </message>
    <message>
        <source>Loading video file failed </source>
        <translation>Vaizdo failo įkelti nepavyko </translation>
    </message>
    <message>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>Vaizdo failo įkelti nepavyko. Įdiekite šiam failui tinkamus kodekus.</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Vaizdo analizė</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Vaizdo analizė </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X padėtis</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y padėtis</translation>
    </message>
    <message>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>Vaizdo įrašo nepavyko nukopijuoti šalia darbo srities failo: %1</translation>
    </message>
    <message>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>Darbo srityje nurodytas vaizdo įrašas, kurio atverti negalima: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <source>TextLabel</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>start recording</source>
        <translation>pradėti įrašymą</translation>
    </message>
    <message>
        <source>Run Experiment</source>
        <translation>Pradėti matavimą</translation>
    </message>
    <message>
        <source>play</source>
        <translation>leisti</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Synced Video</source>
        <translation>Sinchronizuotas vaizdas</translation>
    </message>
    <message>
        <source>camera unavailable</source>
        <translation>kamera nepasiekiama</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Įrašymo klaida</translation>
    </message>
    <message>
        <source>The video cannot be recorded in %1.</source>
        <translation>Vaizdo negalima įrašyti į %1.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stabdyti įrašymą</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Pradėti įrašymą</translation>
    </message>
    <message>
        <source>Camera error</source>
        <translation>Kameros klaida</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Pasirinkite kreivę.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Padėkite ant kreivės du žymeklius.</translation>
    </message>
    <message>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>Iš jūsų duomenų dabar bus sudarytas Furjė transformacijos grafikas. Pradinius duomenis pamatysite nuvilkę pradinį matavimą į naują grafiką.</translation>
    </message>
    <message>
        <source>%1 can be opened once the run has ended.</source>
        <translation>%1 galima atverti, kai matavimas baigsis.</translation>
    </message>
    <message>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>Velmo negali atverti kaupiklio prievado %1 (prieiga uždrausta).

Kaip ištaisyti: įtraukite savo naudotojo paskyrą „%2“ į grupę „%3“, kuriai priklauso prievadas, pavyzdžiui, terminale komanda:
    %4
tada atsijunkite, vėl prisijunkite ir meniu „Kaupiklis“ pasirinkite „Prijungti“.</translation>
    </message>
    <message>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>Kaupiklio prievadą %1 naudoja kita programa, todėl Velmo negali jo atverti.

Užverkite kitą programą (pavyzdžiui, terminalo programą ar kitą Velmo), tada meniu „Kaupiklis“ pasirinkite „Prijungti“.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Kaupiklis nerastas</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos atnaujinimas</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Atnaujinta sėkmingai.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Kreivių nėra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>Žinyno puslapių nepavyko rasti. Velmo jų ieško aplanke „%1“; norėdami juos atkurti, įdiekite Velmo iš naujo.</translation>
    </message>
    <message>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>Nepavyko paleisti jokios programos žinyno puslapiui parodyti. Atverkite „%1“ interneto naršyklėje.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Kaupiklis</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Kaupiklis nepradėjo matavimo. Prijunkite kaupiklį iš naujo.</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>Deja, jūsų Velmo versija šio failo nepalaiko.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>Faile yra daugiau nei %1 matavimų; importuoti tik pirmieji %1.</translation>
    </message>
    <message>
        <source>A series outside any run was passed over.</source>
        <translation>Duomenų seka, nepriklausanti jokiam matavimui, praleista.</translation>
    </message>
    <message>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>Faile yra daugiau nei %1 duomenų sekų; importuotos tik pirmosios %1.</translation>
    </message>
    <message>
        <source>Values outside any series were passed over.</source>
        <translation>Reikšmės, nepriklausančios jokiai duomenų sekai, praleistos.</translation>
    </message>
    <message>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>Duomenų sekoje yra mažiau reikšmių, nei nurodyta faile; importuotos esamos.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Failas tuščias.</translation>
    </message>
    <message>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>Tai ne senesnio Velmo formato duomenų failas.</translation>
    </message>
    <message>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>Įrašo ties %1 baitu ilgis netinkamas (%2).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>Šio failo atverti negalima: jį įrašė ankstyva Velmo versija tokiu pavidalu, kurio ši versija neskaito. Kreipkitės į Velmo pagalbos tarnybą.</translation>
    </message>
    <message>
        <source>The open workspace was left as it was.</source>
        <translation>Atverta darbo sritis liko nepakeista.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 didesnis nei %2 MB, t. y. daugiau, nei gali talpinti senesnio Velmo formato duomenų failas. %3</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Atveriama %1 ...</translation>
    </message>
    <message>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 neimportuotas. %2
%3</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 sugadintas. Importuota tai, ką pavyko perskaityti:</translation>
    </message>
    <message>
        <source>The runs and series could not be opened.</source>
        <translation>Matavimų ir duomenų sekų atverti nepavyko.</translation>
    </message>
    <message>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>Duomenų sekoje yra daugiau X nei Y reikšmių arba atvirkščiai; reikšmės be poros praleistos.</translation>
    </message>
    <message>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>Duomenų sekoje yra X reikšmių be Y reikšmių; jos praleistos.</translation>
    </message>
    <message>
        <source>There was not enough memory for every value.</source>
        <translation>Atminties nepakako visoms reikšmėms.</translation>
    </message>
    <message>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 nėra Velmo darbo srities failas. Atverta darbo sritis liko nepakeista.</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 sugadintas. Atverta tai, ką pavyko perskaityti:</translation>
    </message>
    <message>
        <source>The file ends inside a record.</source>
        <translation>Failas baigiasi įrašo viduryje.</translation>
    </message>
    <message>
        <source>The file holds records of another format.</source>
        <translation>Faile yra kito formato įrašų.</translation>
    </message>
    <message>
        <source>A run whose keys clash with others was left out.</source>
        <translation>Matavimas, kurio raktai sutampa su kitų, praleistas.</translation>
    </message>
    <message>
        <source>A series whose keys clash with others was left out.</source>
        <translation>Duomenų seka, kurios raktai sutampa su kitų, praleista.</translation>
    </message>
    <message>
        <source>A run could not be read completely.</source>
        <translation>Matavimo nepavyko perskaityti iki galo.</translation>
    </message>
    <message>
        <source>A series could not be read completely.</source>
        <translation>Duomenų sekos nepavyko perskaityti iki galo.</translation>
    </message>
    <message>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>Faile yra daugiau nei %1 langų; atverti tik pirmieji %1.</translation>
    </message>
    <message>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>Faile yra tokios rūšies langas, kurio ši Velmo versija negali atverti.</translation>
    </message>
    <message>
        <source>A window could not be read completely.</source>
        <translation>Lango nepavyko perskaityti iki galo.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 atverti nepavyko: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3</source>
        <translation>%1 perskaityti nepavyko: %2. %3</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <source>Part of the workspace could not be stored.</source>
        <translation>Dalies darbo srities įrašyti nepavyko.</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Įrašoma %1 ...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Choose measurement:</source>
        <translation>Pasirinkite dydį:</translation>
    </message>
    <message>
        <source>Wheel Radius</source>
        <translation>Rato spindulys</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Tikroji reikšmė</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Išmatuota reikšmė</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>1 taškas:</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>2 taškas:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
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
        <translation>23.8mm (žalias)</translation>
    </message>
    <message>
        <source>31.8mm (Black)</source>
        <translation>31.8mm (juodas)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibruota</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Įveskite tikrąją reikšmę</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>Reikšmė už diapazono ribų</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Jutiklio diapazonas:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>Illegal values.</source>
        <translation>Neleistinos reikšmės.</translation>
    </message>
    <message>
        <source>The measured values cannot be the same.</source>
        <translation>Išmatuotos reikšmės negali būti vienodos.</translation>
    </message>
    <message>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>Šio jutiklio tikrosios reikšmės negali būti neigiamos.</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>Norint kalibruoti kitą dydį, jutiklio kalibravimas bus pašalintas. Tęsti?</translation>
    </message>
</context>
<context>
    <name>CheckedPrint</name>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Spausdinti nepavyko.</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Kreivės aproksimacija</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Aproksimacija:</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tiesinė</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Daugianaris</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Laipsninė</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentinė</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Laipsnis:</translation>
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
        <translation>Kreivės aproksimacija - %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Pasirinkite kreivę.</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <source>Take a sample</source>
        <translation>Paimti ėminį</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>sensor</source>
        <translation>jutiklis</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Grupė</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>Akutė</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Mygtukas</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Spaudinio peržiūra</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Ką spausdinti</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Iki</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Viską</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Eilutes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Lašo tūris</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Lašo tūris (mL):</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Netinkama įvestis</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Kalibruoti</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Set &gt;</source>
        <translation>Dar &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <source>ISE amplifier</source>
        <translation>ISE stiprintuvas</translation>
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
        <translation>Kaupiklis nepatvirtino naujo diapazono. Patikrinkite ryšį su kaupikliu ir pasirinkite diapazoną dar kartą.</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>Nepriimta: įveskite skaičius, apatinę ribą mažesnę už viršutinę</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Palaukite</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nulis</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atšaukti</translation>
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
        <translation>Forma</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nustatyti</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Matematinė funkcija</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcija:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Vienetas:</translation>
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
        <translation>Atkurti realiojo laiko funkcijas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Modulis</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sudėti</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>Arkkosinusas</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), argumentas radianais</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arksinusas</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), argumentas radianais</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinusas</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C), argumentas radianais</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 minus pirmasis ėminys</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Išvestinė</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dalyti</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Gaubtinė (apatinė)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Apatinė G1 gaubtinė su A reikšmių tolerancija</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Gaubtinė (viršutinė)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Viršutinė G1 gaubtinė su A reikšmių tolerancija</translation>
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
        <translation>Furjė transformacija</translation>
    </message>
    <message>
        <source>District Fourier Transform of G1</source>
        <translation>Diskrečioji G1 Furjė transformacija</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Apskaičiuoja G1 dažnį (mažiausiai A reikšmių per periodą)</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integralas</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * G1 * dt suma)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Kinetinė energija</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tiesinė</translation>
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
        <translation>Dauginti</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Kvadratinė (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Atvirkštinė (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusas</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sin(B * G1 + C), argumentas radianais</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Kvadratas (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratinė šaknis</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Atimti</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tangentas</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C), argumentas radianais</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Apskaičiuoja iš G1: sistolinį ir diastolinį slėgį, VAS ir pulsą</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>input</source>
        <translation>įvestis</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>įvestis:</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Netinkama įvestis</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Leistina: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ir &apos;-&apos;</translation>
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
        <translation>Dalinti</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>ApatinėGaubtinė</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>ViršutinėGaubtinė</translation>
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
        <translation>Dauginti</translation>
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
        <translation>Atimti</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Realiojo laiko funkcija</translation>
    </message>
    <message>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>Realiojo laiko funkcijų negalima pridėti, kol vyksta matavimas.</translation>
    </message>
    <message>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>Realiojo laiko funkcija visus šaltinius ima iš įvesčių: kiekvienam šaltiniui pasirinkite įvestį.</translation>
    </message>
    <message>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>Šios funkcijos negalima skaičiuoti matavimo metu: pritaikykite ją išsaugotam matavimui.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Jau rodoma didžiausia leistina 10 realiojo laiko funkcijų!</translation>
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
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Prisijungimo vardas:</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Slaptažodis:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Palaukite...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Tinklo klaida.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Tapatybės nustatyti nepavyko.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>nagrinėjimo klaida: netinkamas XML-RPC atsakymas, neatitinka XML-RPC formato.</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <source>transport error: no http or https address for the service</source>
        <translation>perdavimo klaida: paslaugai nenurodytas http ar https adresas</translation>
    </message>
    <message>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>netinkami metodo parametrai: %1 tipo reikšmės išsiųsti negalima</translation>
    </message>
    <message>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>netinkami metodo parametrai: parametre %1 yra simbolis, kurio XML negali perduoti</translation>
    </message>
    <message>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>perdavimo klaida: atsakymas didesnis nei %1 baitų</translation>
    </message>
    <message>
        <source>transport error: no answer within %1 ms</source>
        <translation>perdavimo klaida: per %1 ms atsakymo negauta</translation>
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
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Darbo sritis</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analizė</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Matavimo režimas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Naujas</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Atverti...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Įrašyti &amp;kaip</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įdėti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prijungti</translation>
    </message>
    <message>
        <source>Sondrel Update</source>
        <translation>Sondrel atnaujinimas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Grafikas</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Lentelė</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Matuokliai</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Skaičiuotuvas</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Užrašai</translation>
    </message>
    <message>
        <source>Video Analysis Window</source>
        <translation>Vaizdo analizė</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Lygiuoti pagal tinklelį</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Kreivės aproksimacija</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Matematinės funkcijos</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Nuolydis</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plotas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Šviesos vartai</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Atverti failą</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Pavyzdžiai</translation>
    </message>
    <message>
        <source>Login to Kelvora</source>
        <translation>Prisijungti prie Kelvora</translation>
    </message>
    <message>
        <source>Upload to Kelvora</source>
        <translation>Įkelti į Kelvora</translation>
    </message>
    <message>
        <source>Stop uploading to Kelvora</source>
        <translation>Stabdyti įkėlimą į Kelvora</translation>
    </message>
    <message>
        <source>Online Upload to Kelvora</source>
        <translation>Įkelti į Kelvora realiuoju laiku</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisa</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Kaupiklis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>Kaupiklis matuoja. Ar norite sustabdyti matavimą?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Ar norite įrašyti pakeitimus?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Vaizdo sekimas dar vyksta.</translation>
    </message>
    <message>
        <source>Velmo is already running.</source>
        <translation>Velmo jau veikia.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos atnaujinimas</translation>
    </message>
    <message>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>Mikroprogramos atvaizdai (*.bin *.img);;Visi failai (*)</translation>
    </message>
    <message>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>Kaupiklio mikroprograma – %1.%2. Įrašyti į jį mikroprogramą %3.%4?
Neatjunkite kaupiklio, kol atnaujinimas nesibaigs.</translation>
    </message>
    <message>
        <source>Download incomplete</source>
        <translation>Atsisiuntimas nebaigtas</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Įrašyti nepavyko</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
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
        <translation>Pakeitimas įsigalios iš naujo paleidus Velmo.</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Kalbos pasirinkimo įrašyti nepavyko.</translation>
    </message>
    <message>
        <source>Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo.</source>
        <translation>Velmo bando toliau. Kai kalba bus įrašyta, ji įsigalios iš naujo paleidus Velmo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Matavimas</translation>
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
        <translation>Nežinoma klaida</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>Netinkamas operandas</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>Nežinomas operatorius</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>Nežinoma funkcija</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Trūksta skliausto</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Neuždarytas skliaustas</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Trūksta operando</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>Trūksta operando</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>Trūksta veiksmo</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Funkcijai trūksta operando</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Funkcijai trūksta skliausto</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Netinkamas faktorialo operandas</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Netinkamas šaknies operandas</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Netinkamas ln operandas</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Netinkamas log operandas</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Netinkamas atvirkštinės reikšmės operandas</translation>
    </message>
    <message>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>Perpildymas</translation>
    </message>
    <message>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>Ne skaičius</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Vėjo greitis</translation>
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
        <translation>mazgai</translation>
    </message>
    <message>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173 mazgų</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis laukas</translation>
    </message>
    <message>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis laukas ±10</translation>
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
        <translation>Magnetinis laukas ±0.2</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Tuščia</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Įtampa</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±25</translation>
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
        <translation>Įtampa ±10</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±1</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Sukamasis judėjimas</translation>
    </message>
    <message>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>Pulsas krūvio metu</translation>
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
        <translation>ISE stiprintuvas</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>ISE stiprintuvas</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>ISE stiprintuvas</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>Elektrostatinis krūvis</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>Elektrostatinis krūvis</translation>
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
        <translation>Elektrostatinis krūvis</translation>
    </message>
    <message>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Ištirpęs deguonis</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>Ištirpęs deguonis</translation>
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
        <translation>Temperatūra (ištirpęs deguonis)</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatūra (ištirpęs deguonis)</translation>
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
        <translation>Laidumas </translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>Laidumas</translation>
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
        <translation>Temperatūra (laidumas)</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatūra (laidumas)</translation>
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
        <translation>Akselerometras, X ašis </translation>
    </message>
    <message>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>Akselerometras, X ašis</translation>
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
        <translation>Akselerometras, Y ašis </translation>
    </message>
    <message>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>Akselerometras, Y ašis</translation>
    </message>
    <message>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>Akselerometras, Z ašis </translation>
    </message>
    <message>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>Akselerometras, Z ašis</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Atstumas</translation>
    </message>
    <message>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>Atstumas m</translation>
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
        <translation>Atstumas cm</translation>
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
        <translation>Greitis</translation>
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
        <translation>Pagreitis</translation>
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
        <translation>Drėgmė</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>Drėgmė</translation>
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
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatūra</translation>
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
        <translation>Druskingumas </translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>Druskingumas</translation>
    </message>
    <message>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>Temperatūra (druskingumas)</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatūra (druskingumas)</translation>
    </message>
    <message>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>Anemometras</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Speed 4 - 280km/h</source>
        <comment>Sensors List</comment>
        <translation>Greitis 4 - 280km/h</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Vėjo kryptis</translation>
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
        <translation>Etanolis </translation>
    </message>
    <message>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>Etanolis</translation>
    </message>
    <message>
        <source>0 - 4%</source>
        <comment>sensors List</comment>
        <translation>0 - 4%</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>Sensors List</comment>
        <translation>Temperatūra (etanolis)</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatūra (etanolis)</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Dviejų ašių magnetinis laukas</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Dviejų ašių magnetinis laukas X</translation>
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
        <translation>Dviejų ašių magnetinis laukas Y</translation>
    </message>
    <message>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Trijų ašių magnetinis laukas</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Trijų ašių magnetinis laukas X</translation>
    </message>
    <message>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>Trijų ašių magnetinis laukas Y</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>Trijų ašių magnetinis laukas Z</translation>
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
        <translation>CSV failai</translation>
    </message>
    <message>
        <source>Velmo Files</source>
        <translation>Velmo failai</translation>
    </message>
    <message>
        <source>Save CSV File</source>
        <translation>Įrašyti CSV failą</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Atverti vaizdo įrašą</translation>
    </message>
    <message>
        <source>video Files</source>
        <translation>Vaizdo failai</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Įkelti failą</translation>
    </message>
    <message>
        <source>Velmo files</source>
        <translation>Velmo failai</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Įrašyti failą</translation>
    </message>
    <message>
        <source>pvw Files</source>
        <translation>pvw failai</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Nuo - iki</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Vidurkis:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Mediana:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Std. nuokr.:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Maks:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Plotas:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Ėminiai:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Dažnis:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistika - %1</translation>
    </message>
    <message>
        <source>%1 (population: divided by n)</source>
        <translation>%1 (generalinė aibė: dalyta iš n)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Ėminiai per sekundę</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Laiko matavimo vedlys: 1 žingsnis iš 2 - dydis</translation>
    </message>
    <message>
        <source>What do you want to messure?</source>
        <translation>Ką norite matuoti?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Pagreitis</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Ties vienais vartais</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Tarp vartų</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Švytuoklė (vieni vartai)</translation>
    </message>
    <message>
        <source>Collission (two gates)</source>
        <translation>Susidūrimas (dveji vartai)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Atstumas:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Atstumas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Plotis</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Laiko matavimo vedlys: 2 žingsnis iš 2 - metodas</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Nėra tinkamos kreivės!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Paleidimas</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Atidėti matavimą</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Pradėti matavimą, kai</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>virš lygio</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>žemiau lygio</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisekundžių</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekundžių</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>The connection to Kelvora has been closed.</source>
        <translation>Ryšys su Kelvora nutrauktas.</translation>
    </message>
    <message>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>Kelvora paslaugos adresas nenustatytas, todėl bendrinimas išjungtas.</translation>
    </message>
    <message>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>Vyksta įkėlimas į Kelvora. Prisijunkite iš naujo, kai jis baigsis.</translation>
    </message>
    <message>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>Prisijungimo varde yra simbolis, kurio negalima išsiųsti į Kelvora (pavyzdžiui, valdymo simbolis). Įveskite prisijungimo vardą iš naujo be jo.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>Slaptažodyje yra simbolis, kurio negalima išsiųsti į Kelvora (pavyzdžiui, valdymo simbolis). Įveskite slaptažodį iš naujo be jo.</translation>
    </message>
    <message>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora į prisijungimą atsakė netikėtai (%1: %2).</translation>
    </message>
    <message>
        <source>There are no series to upload.</source>
        <translation>Nėra duomenų sekų, kurias būtų galima įkelti.</translation>
    </message>
    <message>
        <source>At most %1 series can be uploaded together.</source>
        <translation>Vienu metu galima įkelti ne daugiau kaip %1 duomenų sekų.</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Nepalaikomas dažnis</translation>
    </message>
    <message>
        <source>A series to upload no longer exists.</source>
        <translation>Įkeliamos duomenų sekos nebėra.</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Nepalaikomas jutiklis</translation>
    </message>
    <message>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora nesuteikė naujam matavimui numerio.</translation>
    </message>
    <message>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora į ėminius atsakė ne rezultato kodu.</translation>
    </message>
    <message>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora atmetė ėminius (klaida %1).</translation>
    </message>
    <message>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora į matavimo pabaigą atsakė ne rezultato kodu.</translation>
    </message>
    <message>
        <source>Kelvora could not be reached: %1</source>
        <translation>Kelvora nepasiekiama: %1</translation>
    </message>
    <message>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora pranešė apie gedimą (%1: %2).</translation>
    </message>
    <message>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora pranešė apie klaidą %1.</translation>
    </message>
    <message>
        <source>The upload was not started: %1</source>
        <translation>Įkėlimas nepradėtas: %1</translation>
    </message>
    <message>
        <source>The upload was stopped: %1</source>
        <translation>Įkėlimas sustabdytas: %1</translation>
    </message>
    <message>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora nepatvirtino įkėlimo pabaigos: %1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Uploading to Kelvora in progress: </source>
        <translation>Vyksta įkėlimas į Kelvora: </translation>
    </message>
    <message>
        <source>Upload to Kelvora completed.</source>
        <translation>Įkėlimas į Kelvora baigtas.</translation>
    </message>
    <message>
        <source>Uploading to Kelvora stopped.</source>
        <translation>Įkėlimas į Kelvora sustabdytas.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Apie</translation>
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
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Mikroprogramos versija: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Įkėliklio versija: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Užrašai</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
</context>
</TS>
