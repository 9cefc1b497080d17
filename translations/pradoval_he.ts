<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>מיצוע</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>מזערי</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>נמוך</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוה</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>נקודות בכל צד:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Averaging - %1</source>
        <translation>ממוצע - %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>מותאם  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>טקסט ההערה</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>מעלות</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>רדיאנים</translation>
    </message>
    <message>
        <source>back</source>
        <translation>מחק</translation>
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
        <translation>מחשבון</translation>
    </message>
</context>
<context>
    <name>CCheckedSave</name>
    <message>
        <source>%1 could not be written: %2. The file that was there is as it was.</source>
        <translation>לא ניתן היה לכתוב את %1: %2. הקובץ שהיה שם נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>לא ניתן היה לכתוב את %1: %2.</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>התיקייה אינה קיימת</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>לא נותר מקום בהתקן</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>חריגה ממכסת הדיסק</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>אין הרשאה</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>מערכת קבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>כבר קיימת תיקייה בשם זה</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>שגיאת קלט/פלט</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <source>Connection Center</source>
        <translation>מרכז חיבורים</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>אי אפשר להגיע לרשמי נתונים ב־Bluetooth: שירות ה־Bluetooth אינו פועל.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>אין מתאם Bluetooth: חברו מתאם כדי להגיע לרשמי נתונים ב־Bluetooth.</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>מתאם ה־Bluetooth כבוי: הפעילו את ה־Bluetooth כדי להגיע לרשמי נתונים מצומדים.</translation>
    </message>
    <message>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>אין רשם נתונים מצומד ב־Bluetooth: צמדו אחד בהגדרות ה־Bluetooth של המערכת.</translation>
    </message>
    <message>
        <source>Paired over Bluetooth: %1</source>
        <translation>מצומדים ב־Bluetooth: %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>התחברות</translation>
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
        <translation>חיתוך של </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>תאוצה</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>הקריאות של %1 (כניסה %2) מחוץ לתחום החיישן: אי אפשר להמיר אותן, ושום דבר לא נרשם עבורו כל עוד הן שם.</translation>
    </message>
    <message>
        <source>Readings out of range</source>
        <translation>קריאות מחוץ לתחום</translation>
    </message>
    <message>
        <source>Check the sensor and its connection.</source>
        <translation>בדקו את החיישן ואת החיבור שלו.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>כניסה %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>רשם הנתונים נותק. ודאו שהוא בטווח ושהוא דולק. נתוני הניסוי שמורים בזיכרון רשם הנתונים, ואפשר לאחזר אותם מאוחר יותר באמצעות &quot;הורדה&quot;.</translation>
    </message>
    <message>
        <source>No samples had arrived.</source>
        <translation>עדיין לא התקבלו דגימות.</translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>דגימות שנשמרו ב־„%1“: %n.</numerusform>
            <numerusform>דגימות שנשמרו ב־„%1“: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>דגימות שנשמרו ב־„%1“: עד %n.</numerusform>
            <numerusform>דגימות שנשמרו ב־„%1“: עד %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>דגימות שנשמרו ב־„%1“: %n מתוך %2.</numerusform>
            <numerusform>דגימות שנשמרו ב־„%1“: %n מתוך %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>דגימות שנשמרו ב־„%1“: עד %n מתוך %2.</numerusform>
            <numerusform>דגימות שנשמרו ב־„%1“: עד %n מתוך %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>ההורדה לא הושלמה: חלק מהנתונים לא הגיעו בשלמותם.</translation>
    </message>
    <message>
        <source>Missing samples: %1.</source>
        <translation>דגימות חסרות: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Samples not received, at a place the logger does not tell: %n. The samples after that place may sit that many places early.</source>
        <translation>
            <numerusform>דגימות שלא התקבלו, במקום שרשם הנתונים אינו מציין: %n. ייתכן שהדגימות שאחרי מקום זה מוקדמות באותו מספר מקומות.</numerusform>
            <numerusform>דגימות שלא התקבלו, במקום שרשם הנתונים אינו מציין: %n. ייתכן שהדגימות שאחרי מקום זה מוקדמות באותו מספר מקומות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger still holds the run. Download it again?</source>
        <translation>ההרצה עדיין שמורה ברשם הנתונים. להוריד אותה שוב?</translation>
    </message>
    <message>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>רשם הנתונים ב־%1 לא ענה לבקשה לעצור את ההרצה, ולכן Velmo ניתקה אותו.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>ודאו שרשם הנתונים מופעל והכבל שלו מחובר, ואז בחרו „התחברות“ בתפריט „רשם נתונים“.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>רשם הנתונים ב־%1 נותק במהלך ההרצה.</translation>
    </message>
    <message>
        <source>Plug the logger in again to go on.</source>
        <translation>חברו שוב את רשם הנתונים כדי להמשיך.</translation>
    </message>
    <message>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>רשם הנתונים ב־%1 הפסיק לשלוח נתונים לפני סוף ההרצה, ולכן Velmo סיימה את ההרצה.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>לפני ההרצה הבאה ודאו שרשם הנתונים מופעל והכבל שלו מחובר.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>העדכון הצליח.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>עדכון קושחה</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>העדכון הצליח.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>עדכון קושחה.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>אירעה בעיה בעדכון. אפסו על ידי לחיצה על לחצן ההפעלה עד שהנורית תאיר באדום, ואז שחררו ונסו לעדכן שוב.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the download.</source>
        <translation>רשם הנתונים ב־%1 נותק במהלך ההורדה.</translation>
    </message>
    <message>
        <source>The logger still holds the run: plug it in again and choose Download to download it again.</source>
        <translation>ההרצה עדיין שמורה ברשם הנתונים: חברו אותו שוב ובחרו „הורדה“ כדי להוריד אותה שוב.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Sampling Mode</source>
        <translation>מצב דגימה</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>דגימה אוטומטית</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>מדידת זמן לפי אירועים</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>מדידה</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>תאוצה</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>שיטה</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>בשער אחד</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>בין שערים</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>מטוטלת (שער אחד)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>מרחק</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>רוחב</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>הערך אינו יכול להיות שלילי.</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <source>not an http or https address</source>
        <translation>אינה כתובת http או https</translation>
    </message>
    <message>
        <source>redirected to an address that is not allowed</source>
        <translation>הופנתה לכתובת שאינה מותרת</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>גדולה מ־%1 בתים</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>לא התקבלה תשובה בזמן המוקצב</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Sensors</source>
        <translation>חיישנים</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> זיהוי אוטומטי</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>סמל</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>מדידות</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>עקומה</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>סקאלה</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>קריאה נוכחית</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>טריגר</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>כיול</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>דגימה</translation>
    </message>
    <message>
        <source>Manual Values</source>
        <translation>ערכים ידניים</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>קצב דגימה</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>כותרת ציר X</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>דגימות</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>יחידה</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>משך</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>ציר X</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; הגדרות מקוצרות</translation>
    </message>
    <message>
        <source>Full Setup</source>
        <translation>הגדרות מלאות</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>מס׳ דגימה</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>יום אחד</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>‏⁨%1⁩ שניות</numerusform>
            <numerusform>‏⁨%1⁩ שניות</numerusform>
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
        <translation>מעט מדי דגימות.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>ערכים לא תקינים.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>ערכים לא תקינים</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>מחוץ לתחום.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>‏ArcCos מוגדרת בתחום [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>‏ArcSin מוגדרת בתחום [-1 , 1]</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>עקומת חזקה</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>הנתונים חייבים להיות גדולים מאפס</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>התאמה מעריכית מוגדרת בתחום (0 , ∞) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>הערכים חייבים להיות גדולים מ-0</translation>
    </message>
    <message>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>הדגימות האלה אינן קובעות את העקומה: בחרו מעלה נמוכה יותר או תחום רחב יותר.</translation>
    </message>
    <message>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>הדגימות האלה נלקחו ידנית, ללא מרווח דגימה, ולכן אין להן ספקטרום תדרים.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>אין די זיכרון.</translation>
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
        <translation>אינטגרל</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>לחץ דם</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>מדידת לחץ הדם אינה תקינה.</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>לחץ סיסטולי</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>לחץ דיאסטולי</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>‏MAP (לחץ עורקי ממוצע)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>דופק:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>ליניארי</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>עקומה-פולינומית(%1)(%2)</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>עקומת-חזקה(%1)</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>עקומה-מעריכית</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>תדירות</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>עבור</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>ודאו שהנתונים המוצגים מתאימים למדידה ו/או לשיטה שנבחרו</translation>
    </message>
    <message>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>השער נחסם ונפתח בלי שעבר זמן: אי אפשר לחשב ערך. בדקו את קצב הדגימה של הנתונים.</translation>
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
        <translation>מאפייני גרף</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>עקומה</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>קנה מידה אוטומטי</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>מינ׳</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>מקס׳</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>סגנון עקומה</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>יחידה</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ללא</translation>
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
        <translation>מיקרו</translation>
    </message>
    <message>
        <source>The minimum is not a number.</source>
        <translation>המינימום אינו מספר.</translation>
    </message>
    <message>
        <source>The maximum is not a number.</source>
        <translation>המקסימום אינו מספר.</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum.</source>
        <translation>המינימום חייב להיות קטן מהמקסימום.</translation>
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
        <translation>האם להסיר את ההערה הזו?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>דגימות</translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>שמירת הקובץ נכשלה.</translation>
    </message>
    <message>
        <source>Exporting the graph ...</source>
        <translation>הגרף מיוצא ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>האם להסיר את העקומה הזו?</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> שיפוע = </translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>שטח = </translation>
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
        <translation>זום</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>חיתוך</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>הזזה</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>קנה מידה אוטומטי</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>סמן</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>סמן שני</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>הוספת הערה</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>הזזת הערה</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>העתקת גרף</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>חיזוי</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>הוספת חיזוי</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>מחיקת חיזוי</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>גרף</translation>
    </message>
    <message>
        <source>The graph was saved as %1.

No spreadsheet program was found to open it.</source>
        <translation>הגרף נשמר בשם %1.

לא נמצאה תוכנת גיליון אלקטרוני שתפתח את הקובץ.</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>האם למחוק את הנתונים האלה?</translation>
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
        <translation>מנסה להתחבר...</translation>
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
        <translation>חברו את רשם הנתונים ב-USB לפני עדכון הקושחה שלו.</translation>
    </message>
    <message>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>אפשר לעדכן את הקושחה רק דרך USB. חברו את רשם הנתונים ב-USB ונסו שוב.</translation>
    </message>
    <message>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>רשם הנתונים עסוק. עצרו את הניסוי ונסו שוב.</translation>
    </message>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>לא ניתן לקרוא את קובץ הקושחה.</translation>
    </message>
    <message>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>קובץ הקושחה הזה אינו מיועד לדגם זה של רשם הנתונים.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>עדכון קושחה</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>הזינו את ערך</translation>
    </message>
    <message>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>הבא</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>מדים</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>Current Setup Summary</source>
        <translation>סיכום ההגדרות הנוכחיות</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>קצב דגימה:</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;קצב</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>משך:</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;משך</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>הגדרות מלאות &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>COpenFailure</name>
    <message>
        <source>The file ended before all of it was read</source>
        <translation>הקובץ הסתיים לפני שנקרא כולו</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>זו תיקייה, לא קובץ</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>מגבר ISE</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>ריק</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>מתח</translation>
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
        <translation>אור</translation>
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
        <translation>מיקרופון</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>תאוצה</translation>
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
        <translation>זרם</translation>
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
        <translation>טמפרטורה</translation>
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
        <translation>דופק (מאמץ)</translation>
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
        <translation>ספיקה</translation>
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
        <translation>לחץ</translation>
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
        <translation>א.ק.ג</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>מרחק</translation>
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
        <translation>מהירות (התרחקות)</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>תאוצה (יציאה)</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>מהירות (התקרבות)</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>תאוצה (כניסה)</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>לחות 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>לחות</translation>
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
        <translation>חמצן DO2</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>דופק</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>מוליכות</translation>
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
        <translation>ספירומטר</translation>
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
        <translation>מונה גייגר</translation>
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
        <translation>מונה טיפות</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>נפח</translation>
    </message>
    <message>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * נפח טיפה</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>מהירות הרוח</translation>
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
        <translation>כיוון הרוח</translation>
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
        <translation>גלגלת חכמה</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>ללא הגבלה</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>קולורימטר</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>כוח</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>כוח, משיכה - חיובית</translation>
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
        <translation>כוח, דחיפה - חיובית</translation>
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
        <translation>שדה מגנטי</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>שדה מגנטי</translation>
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
        <translation>לחות 2%</translation>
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
        <translation>חמצן O2</translation>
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
        <translation>גשם</translation>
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
        <translation>תנועה סיבובית</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>זווית</translation>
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
        <translation>מהירות זוויתית</translation>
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
        <translation>תאוצה זוויתית</translation>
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
        <translation>0 - 0.0785 * קוטר²</translation>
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
        <translation>קול</translation>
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
        <translation>מטען</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>מטען ±0.25</translation>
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
        <translation>אור-150K</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>אור-6000</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>אור-600</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>עכירות</translation>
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
        <translation>לחות קרקע</translation>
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
        <translation>מטען ±0.025</translation>
    </message>
    <message>
        <source>±0.025μC</source>
        <comment>Sensors List</comment>
        <translation>±0.025μC</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>לחץ דם</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>לחץ השרוול</translation>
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
        <translation>שדה מגנטי דו-צירי</translation>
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
        <translation>קול 45-80dB</translation>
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
        <translation>חמצן</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>קול 65-110dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>טמפרטורת משטח</translation>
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
        <translation>תאוצה X</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>תאוצה Y</translation>
    </message>
    <message>
        <source>0 - 1000m</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000m</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>שער אור</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>מתח ±30V</translation>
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
        <translation>סך ספירות</translation>
    </message>
    <message>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>ספירות בדקה</translation>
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
        <translation>ספירות בשנייה</translation>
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
        <translation>כוח ±10N</translation>
    </message>
    <message>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>כוח ±50N</translation>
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
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>רגיש</translation>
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
        <translation>שדה מגנטי תלת-צירי</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>שדה מגנטי דו-צירי</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>אמוניום</translation>
    </message>
    <message>
        <source>Bromide</source>
        <translation>ברומיד</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>סידן</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>כלוריד</translation>
    </message>
    <message>
        <source>Fluoride</source>
        <translation>פלואוריד</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>עופרת</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>ניטרט</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>אשלגן</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>נתרן</translation>
    </message>
</context>
<context>
    <name>CSettingsSaves</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>לא ניתן היה לשמור את ההגדרות.</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Velmo keeps them while it runs and tries again with the next change.</source>
        <translation>ההגדרות נשמרות בזיכרון כל עוד Velmo פועלת, וייעשה ניסיון נוסף בשינוי הבא.</translation>
    </message>
    <message>
        <source>Close Velmo anyway?</source>
        <translation>לסגור את Velmo בכל זאת?</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>לא ניתן היה לקרוא את %1: %2.</translation>
    </message>
    <message>
        <source>Velmo starts in English.</source>
        <translation>‏Velmo מופעלת באנגלית.</translation>
    </message>
    <message>
        <source>Velmo starts with the default settings.</source>
        <translation>‏Velmo מופעלת עם הגדרות ברירת המחדל.</translation>
    </message>
</context>
<context>
    <name>CSettingsWriter</name>
    <message>
        <source>The folder does not answer</source>
        <translation>התיקייה אינה מגיבה</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>חיישן טריגר</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>מאופס</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>יציאת חיישן</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>מספר יציאה</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>מכויל</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>כל שעה</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>כל 30 דקות</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>כל 10 דקות</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>כל דקה</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>כל 10 שניות</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>כל שנייה</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 דגימות בשנייה</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 דגימות בשנייה</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 דגימות בשנייה</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 דגימות בשנייה</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 דגימות בשנייה</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 דגימות בשנייה</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 דגימות בשנייה</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 דגימות בשנייה</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>דגימה אחת בשנייה</numerusform>
            <numerusform>%n דגימות בשנייה</numerusform>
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
        <translation>מנסה להתחבר...</translation>
    </message>
    <message>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>לא ניתן היה לקרוא את הנתונים השמורים ברשם הנתונים, ודבר לא הורד. נסו להוריד שוב.</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>אפשר להכניס לטבלה מספרים ממשיים בלבד</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>זמן (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>תיבת סימון</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>עמוד </translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>מעקב אחר נתונים</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>הגדרות גופן</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>מס׳ דגימה</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>להסיר את העמודה?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>שינוי גופן העמודה</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>הסרת עמודה</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video</source>
        <translation>וידאו</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Move Axis</source>
        <translation>הזזת צירים</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>הצגת צירים</translation>
    </message>
    <message>
        <source>Set Axis Angle</source>
        <translation>זווית הצירים</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>בחירת עצם</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>התחלת מעקב</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>מצב מעקב אוטומטי/ידני</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>התמונה הקודמת</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>התמונה הבאה</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>עצם למעקב:</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>פתיחת קובץ וידאו</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>קובצי וידאו</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>שם הקובץ שאתם מנסים לפתוח מכיל תווים לא חוקיים. שנו את שם הקובץ ונסו שוב.</translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation>טעינת קובץ הווידאו נכשלה...</translation>
    </message>
    <message>
        <source>Video file not found.</source>
        <translation>קובץ הווידאו לא נמצא.</translation>
    </message>
    <message>
        <source>Loading video file failed </source>
        <translation>טעינת קובץ הווידאו נכשלה </translation>
    </message>
    <message>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>טעינת קובץ הווידאו נכשלה. התקינו מקודדים מתאימים לקובץ הזה.</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>ניתוח וידאו</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>ניתוח וידאו </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>מיקום X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>מיקום Y</translation>
    </message>
    <message>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>לא ניתן היה להעתיק את הווידאו ליד קובץ סביבת העבודה: %1</translation>
    </message>
    <message>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>סביבת העבודה מפנה לווידאו שלא ניתן לפתוח: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <source>TextLabel</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>start recording</source>
        <translation>התחלת הקלטה</translation>
    </message>
    <message>
        <source>Run Experiment</source>
        <translation>הפעלת הניסוי</translation>
    </message>
    <message>
        <source>play</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Synced Video</source>
        <translation>וידאו מסונכרן</translation>
    </message>
    <message>
        <source>camera unavailable</source>
        <translation>המצלמה אינה זמינה</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>שגיאת הקלטה</translation>
    </message>
    <message>
        <source>The video cannot be recorded in %1.</source>
        <translation>לא ניתן להקליט את הווידאו ב-%1.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>עצירת הקלטה</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>התחלת הקלטה</translation>
    </message>
    <message>
        <source>Camera error</source>
        <translation>שגיאת מצלמה</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>בחרו עקומה.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>הציבו שני סמנים על עקומה.</translation>
    </message>
    <message>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>מהנתונים שלכם ייווצר עכשיו גרף של התמרת פורייה. אל הנתונים המקוריים אפשר להגיע בגרירת ההרצה המקורית לגרף חדש.</translation>
    </message>
    <message>
        <source>%1 can be opened once the run has ended.</source>
        <translation>אפשר לפתוח את %1 לאחר שההרצה תסתיים.</translation>
    </message>
    <message>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>ל־Velmo אין הרשאה לפתוח את היציאה %1 של רשם הנתונים (הגישה נדחתה).

כדי לתקן, הוסיפו את חשבון המשתמש „%2“ לקבוצה „%3“, שהיציאה שייכת לה, למשל במסוף בפקודה:
    %4
אחר כך התנתקו מהמערכת והתחברו שוב, ובחרו „התחברות“ בתפריט „רשם נתונים“.</translation>
    </message>
    <message>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>היציאה %1 של רשם הנתונים נמצאת בשימוש של תוכנה אחרת, ולכן Velmo לא יכולה לפתוח אותה.

סגרו את התוכנה האחרת (למשל תוכנת מסוף או עותק נוסף של Velmo), ואז בחרו „התחברות“ בתפריט „רשם נתונים“.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>לא זוהה רשם נתונים</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>מוריד...</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>עדכון קושחה</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>העדכון הצליח.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>אין עקומות</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>דפי העזרה לא נמצאו. Velmo מחפשת אותם בתיקייה &quot;%1&quot;; התקינו את Velmo מחדש כדי להחזיר אותם.</translation>
    </message>
    <message>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>לא ניתן היה להפעיל תוכנה שתציג את דף העזרה. פתחו את &quot;%1&quot; בדפדפן.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>רשם נתונים</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>רשם הנתונים לא הצליח להתחיל את ההרצה. חברו אותו מחדש.</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>מצטערים, גרסת Velmo שלכם אינה תומכת בקובץ הזה.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>הקובץ מכיל יותר מ-%1 הרצות; רק %1 הראשונות יובאו.</translation>
    </message>
    <message>
        <source>A series outside any run was passed over.</source>
        <translation>סדרת נתונים שאינה שייכת לשום הרצה דולגה.</translation>
    </message>
    <message>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>הקובץ מכיל יותר מ-%1 סדרות נתונים; רק %1 הראשונות יובאו.</translation>
    </message>
    <message>
        <source>Values outside any series were passed over.</source>
        <translation>ערכים שאינם שייכים לשום סדרת נתונים דולגו.</translation>
    </message>
    <message>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>סדרת נתונים מכילה פחות ערכים ממה שהקובץ מציין; הערכים הקיימים יובאו.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>הקובץ ריק.</translation>
    </message>
    <message>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>זה אינו קובץ נתונים בתבנית הישנה של Velmo.</translation>
    </message>
    <message>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>לרשומה בבית %1 יש אורך לא תקין (%2).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>לא ניתן לפתוח את הקובץ: הוא נכתב בגרסה מוקדמת של Velmo בתבנית שגרסה זו אינה קוראת. פנו לתמיכה של Velmo.</translation>
    </message>
    <message>
        <source>The open workspace was left as it was.</source>
        <translation>סביבת העבודה הפתוחה נשארה כפי שהייתה.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>‏⁨%1⁩ גדול מ-%2 MB, יותר ממה שקובץ נתונים בתבנית הישנה של Velmo יכול להכיל. %3</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>פותח את %1 ...</translation>
    </message>
    <message>
        <source>%1 was not imported. %2
%3</source>
        <translation>‏⁨%1⁩ לא יובא. %2
%3</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>‏⁨%1⁩ פגום. מה שניתן היה לקרוא יובא:</translation>
    </message>
    <message>
        <source>The runs and series could not be opened.</source>
        <translation>לא ניתן היה לפתוח את ההרצות וסדרות הנתונים.</translation>
    </message>
    <message>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>סדרת נתונים מכילה יותר ערכי X מערכי Y או להפך; הערכים ללא בן זוג הושמטו.</translation>
    </message>
    <message>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>סדרת נתונים מכילה ערכי X ללא ערכי Y; הם הושמטו.</translation>
    </message>
    <message>
        <source>There was not enough memory for every value.</source>
        <translation>לא היה די זיכרון לכל הערכים.</translation>
    </message>
    <message>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>‏⁨%1⁩ אינו קובץ סביבת עבודה של Velmo. סביבת העבודה הפתוחה נשארה כפי שהייתה.</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>‏⁨%1⁩ פגום. מה שניתן היה לקרוא נפתח:</translation>
    </message>
    <message>
        <source>The file ends inside a record.</source>
        <translation>הקובץ מסתיים באמצע רשומה.</translation>
    </message>
    <message>
        <source>The file holds records of another format.</source>
        <translation>הקובץ מכיל רשומות בתבנית אחרת.</translation>
    </message>
    <message>
        <source>A run whose keys clash with others was left out.</source>
        <translation>הרצה שהמפתחות שלה מתנגשים באחרים הושמטה.</translation>
    </message>
    <message>
        <source>A series whose keys clash with others was left out.</source>
        <translation>סדרת נתונים שהמפתחות שלה מתנגשים באחרים הושמטה.</translation>
    </message>
    <message>
        <source>A run could not be read completely.</source>
        <translation>לא ניתן היה לקרוא הרצה במלואה.</translation>
    </message>
    <message>
        <source>A series could not be read completely.</source>
        <translation>לא ניתן היה לקרוא סדרת נתונים במלואה.</translation>
    </message>
    <message>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>הקובץ מכיל יותר מ-%1 חלונות; רק %1 הראשונים נפתחו.</translation>
    </message>
    <message>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>הקובץ מכיל חלון מסוג שגרסה זו של Velmo אינה יכולה לפתוח.</translation>
    </message>
    <message>
        <source>A window could not be read completely.</source>
        <translation>לא ניתן היה לקרוא חלון במלואו.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>לא ניתן היה לפתוח את %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3</source>
        <translation>לא ניתן היה לקרוא את %1: %2. %3</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <source>Part of the workspace could not be stored.</source>
        <translation>לא ניתן היה לשמור חלק מסביבת העבודה.</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>שומר את %1 ...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>כיול</translation>
    </message>
    <message>
        <source>Choose measurement:</source>
        <translation>בחרו מדידה:</translation>
    </message>
    <message>
        <source>Wheel Radius</source>
        <translation>רדיוס הגלגל</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>ערך אמיתי</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>ערך נמדד</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>נקודה 1:</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>נקודה 2:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>כיול</translation>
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
        <translation>‏23.8mm (ירוק)</translation>
    </message>
    <message>
        <source>31.8mm (Black)</source>
        <translation>‏31.8mm (שחור)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>מכויל</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>הזינו ערך אמיתי</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>הערך מחוץ לתחום</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>תחום החיישן:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>Illegal values.</source>
        <translation>ערכים לא חוקיים.</translation>
    </message>
    <message>
        <source>The measured values cannot be the same.</source>
        <translation>הערכים הנמדדים אינם יכולים להיות זהים.</translation>
    </message>
    <message>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>בחיישן הזה הערכים האמיתיים אינם יכולים להיות שליליים.</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>כדי לכייל מדידה אחרת, הכיול של החיישן יוסר. להמשיך?</translation>
    </message>
</context>
<context>
    <name>CheckedPrint</name>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>ההדפסה נכשלה.</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>התאמת עקומה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>התאמה:</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>ליניארית</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>פולינום</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>חזקה</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>מעריכי</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>מעלה:</translation>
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
        <translation>התאמת עקומה - %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>בחרו עקומה.</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <source>Take a sample</source>
        <translation>לקיחת דגימה</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>sensor</source>
        <translation>חיישן</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Dialog</source>
        <translation>דו-שיח</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>לחצן בחירה</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>לחצן</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>תצוגה לפני הדפסה</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>סוג הדפסה</translation>
    </message>
    <message>
        <source>To</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>שורות</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>כיול</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>נפח טיפה</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>נפח טיפה (mL):</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>ברירות מחדל</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>קלט לא תקין</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>כיול</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Set &gt;</source>
        <translation>קבע &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <source>ISE amplifier</source>
        <translation>מגבר ISE</translation>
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
        <translation>רשם הנתונים לא אישר את התחום החדש. בדקו את החיבור לרשם הנתונים ובחרו את התחום שוב.</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>לא נקלט: הזינו מספרים, הגבול התחתון קטן מהעליון</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>המתן</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>לא זמין</translation>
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
        <translation>טופס</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>הגדרה</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>פונקציה מתמטית</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>פונקציה:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>יחידה:</translation>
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
        <translation>איפוס פונקציות מקוונות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>ערך מוחלט</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>ארקקוסינוס</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>‏A * arccos(B * G1), הארגומנט ברדיאנים</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>ארקסינוס</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>‏A * arcsin(B * G1), הארגומנט ברדיאנים</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>קוסינוס</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>‏A * cos(B * G1 + C), הארגומנט ברדיאנים</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>הפרש Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>‏G1 פחות ערך הדגימה הראשונה</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>נגזרת</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>מעטפת (תחתונה)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>מעטפת תחתונה של G1 בסבולת של A ערכים</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>מעטפת (עליונה)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>מעטפת עליונה של G1 בסבולת של A ערכים</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>מעריכית</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>התמרת פורייה</translation>
    </message>
    <message>
        <source>District Fourier Transform of G1</source>
        <translation>התמרת פורייה בדידה של G1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>תדירות</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>חישוב התדירות של G1 (לפחות A במחזור)</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>אינטגרל</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>‏A + (B * סכום G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>אנרגיה קינטית</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>ליניארית</translation>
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
        <translation>כפל</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>ריבועית (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>הופכי (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>סינוס</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>‏A * sin(B * G1 + C), הארגומנט ברדיאנים</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>ריבוע (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>שורש ריבועי</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>טנגנס</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>‏A * tan(B * G1 + C), הארגומנט ברדיאנים</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>לחץ דם</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>חישוב מ-G1: לחץ סיסטולי, דיאסטולי, MAP ודופק</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>input</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>כניסה:</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>קלט לא תקין</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>קלט חוקי: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</translation>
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
        <translation>חילוק</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>מעטפת־תחתונה</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>מעטפת־עליונה</translation>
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
        <translation>כפל</translation>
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
        <translation>חיסור</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>לחץ דם</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>פונקציה מקוונת</translation>
    </message>
    <message>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>אי אפשר להוסיף פונקציות מקוונות בזמן הרצה.</translation>
    </message>
    <message>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>פונקציה מקוונת לוקחת את כל המקורות שלה מהכניסות: בחרו כניסה לכל מקור.</translation>
    </message>
    <message>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>אי אפשר לחשב את הפונקציה הזו בזמן הרצה: החילו אותה על ההרצה השמורה.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>כבר מוצגות 10 פונקציות מקוונות, המספר המרבי!</translation>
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
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>התנתקות</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>נא להמתין...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>שגיאת רשת.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>האימות נכשל.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>שגיאת פענוח: XML-RPC לא תקין, אינו תואם לתבנית XML-RPC.</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <source>transport error: no http or https address for the service</source>
        <translation>שגיאת תעבורה: אין לשירות כתובת http או https</translation>
    </message>
    <message>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>פרמטרים לא תקינים: אי אפשר לשלוח ערך מסוג %1</translation>
    </message>
    <message>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>פרמטרים לא תקינים: הפרמטר %1 מכיל תו ש-XML אינו יכול להעביר</translation>
    </message>
    <message>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>שגיאת תעבורה: התשובה גדולה מ-%1 בתים</translation>
    </message>
    <message>
        <source>transport error: no answer within %1 ms</source>
        <translation>שגיאת תעבורה: אין תשובה בתוך %1 ms</translation>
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
        <translation>כלים בסיסיים</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>סביבת עבודה</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>ניתוח</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>מצב ניסוי</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;פתיחה...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>שמירה &amp;בשם</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>חזרה על פעולה</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Sondrel Update</source>
        <translation>עדכון Sondrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>גרף</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>מדים</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>Video Analysis Window</source>
        <translation>ניתוח וידאו</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>יישור לרשת</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>התאמת עקומה</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>פונקציות מתמטיות</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>שיפוע</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>שטח</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>שער אור</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>פתיחת קובץ</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>קובצי דוגמה</translation>
    </message>
    <message>
        <source>Login to Kelvora</source>
        <translation>כניסה ל-Kelvora</translation>
    </message>
    <message>
        <source>Upload to Kelvora</source>
        <translation>העלאה ל-Kelvora</translation>
    </message>
    <message>
        <source>Stop uploading to Kelvora</source>
        <translation>עצירת ההעלאה ל-Kelvora</translation>
    </message>
    <message>
        <source>Online Upload to Kelvora</source>
        <translation>העלאה חיה ל-Kelvora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>רשם נתונים</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>רשם הנתונים פועל. לעצור אותו?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>לשמור את השינויים?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>מעקב הווידאו עדיין פועל.</translation>
    </message>
    <message>
        <source>Velmo is already running.</source>
        <translation>‏Velmo כבר פועלת.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>עדכון קושחה</translation>
    </message>
    <message>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>קובצי קושחה (*.bin *.img);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>ברשם הנתונים קושחה %1.%2. לכתוב אליו קושחה %3.%4?
השאירו את רשם הנתונים מחובר עד שהעדכון יסתיים.</translation>
    </message>
    <message>
        <source>Download incomplete</source>
        <translation>ההורדה לא הושלמה</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>השמירה נכשלה</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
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
        <translation>השינויים ייכנסו לתוקף לאחר הפעלה מחדש של Velmo.</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>לא ניתן היה לשמור את השפה.</translation>
    </message>
    <message>
        <source>Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo.</source>
        <translation>‏Velmo ממשיכה לנסות. לאחר שהשפה תישמר, היא תיכנס לתוקף לאחר הפעלה מחדש של Velmo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>הרצה</translation>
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
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>אופרנד לא תקין</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>אופרטור לא ידוע</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>פונקציה לא ידועה</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>חסר סוגר</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>סוגר לא נסגר</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>חסר אופרנד</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>חסר אופרנד</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>חסרה פעולה</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>לפונקציה חסר אופרנד</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>לפונקציה חסר סוגר</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>אופרנד לא תקין לעצרת</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>אופרנד לא תקין לשורש</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>אופרנד לא תקין ל-ln</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>אופרנד לא תקין ל-log</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>אופרנד לא תקין להופכי</translation>
    </message>
    <message>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>גלישה</translation>
    </message>
    <message>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>לא מספר</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>מהירות הרוח</translation>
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
        <translation>קשרים</translation>
    </message>
    <message>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173 קשרים</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>שדה מגנטי</translation>
    </message>
    <message>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>שדה מגנטי ±10</translation>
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
        <translation>שדה מגנטי ±0.2</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>ריק</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>מתח</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>מתח ±25</translation>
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
        <translation>מתח ±10</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>מתח ±1</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>סיבוב</translation>
    </message>
    <message>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>דופק במאמץ</translation>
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
        <translation>מגבר ISE</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>מגבר ISE</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>מגבר ISE</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>מטען חשמלי סטטי</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>מטען חשמלי סטטי</translation>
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
        <translation>מטען חשמלי סטטי</translation>
    </message>
    <message>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>חמצן מומס</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>חמצן מומס</translation>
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
        <translation>טמפרטורה (חמצן מומס)</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>טמפרטורה (חמצן מומס)</translation>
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
        <translation>מוליכות </translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>מוליכות</translation>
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
        <translation>טמפרטורה (מוליכות)</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>טמפרטורה (מוליכות)</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>Sensors List</comment>
        <translation>א.ק.ג</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>sensors List</comment>
        <translation>א.ק.ג</translation>
    </message>
    <message>
        <source>0 - 3V</source>
        <comment>sensors List</comment>
        <translation>0 - 3V</translation>
    </message>
    <message>
        <source>Accelerometer X axis </source>
        <comment>Sensors List</comment>
        <translation>מד תאוצה ציר X </translation>
    </message>
    <message>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>מד תאוצה ציר X</translation>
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
        <translation>מד תאוצה ציר Y </translation>
    </message>
    <message>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>מד תאוצה ציר Y</translation>
    </message>
    <message>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>מד תאוצה ציר Z </translation>
    </message>
    <message>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>מד תאוצה ציר Z</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>מרחק</translation>
    </message>
    <message>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>מרחק m</translation>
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
        <translation>מרחק cm</translation>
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
        <translation>מהירות</translation>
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
        <translation>תאוצה</translation>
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
        <translation>לחות</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>לחות</translation>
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
        <translation>טמפרטורה</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>טמפרטורה</translation>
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
        <translation>מליחות </translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>מליחות</translation>
    </message>
    <message>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>טמפרטורה (מליחות)</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>טמפרטורה (מליחות)</translation>
    </message>
    <message>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>מד רוח</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Speed 4 - 280km/h</source>
        <comment>Sensors List</comment>
        <translation>מהירות 4 - 280km/h</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>כיוון הרוח</translation>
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
        <translation>אתנול </translation>
    </message>
    <message>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>אתנול</translation>
    </message>
    <message>
        <source>0 - 4%</source>
        <comment>sensors List</comment>
        <translation>0 - 4%</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>Sensors List</comment>
        <translation>טמפרטורה (אתנול)</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>טמפרטורה (אתנול)</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>שדה מגנטי דו-צירי</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>שדה מגנטי דו-צירי X</translation>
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
        <translation>שדה מגנטי דו-צירי Y</translation>
    </message>
    <message>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>שדה מגנטי תלת-צירי</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>שדה מגנטי תלת-צירי X</translation>
    </message>
    <message>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>שדה מגנטי תלת-צירי Y</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>שדה מגנטי תלת-צירי Z</translation>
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
        <translation>קובצי CSV</translation>
    </message>
    <message>
        <source>Velmo Files</source>
        <translation>קובצי Velmo</translation>
    </message>
    <message>
        <source>Save CSV File</source>
        <translation>שמירת קובץ CSV</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>פתיחת וידאו</translation>
    </message>
    <message>
        <source>video Files</source>
        <translation>קובצי וידאו</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>טעינת קובץ</translation>
    </message>
    <message>
        <source>Velmo files</source>
        <translation>קובצי Velmo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>pvw Files</source>
        <translation>קובצי pvw</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>מ - עד</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>ממוצע:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>חציון:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>סטיית תקן:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>מינימום:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>מקסימום:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>סכום:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>שטח:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>דגימות:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>קצב:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>סטטיסטיקה - %1</translation>
    </message>
    <message>
        <source>%1 (population: divided by n)</source>
        <translation>‏⁨%1⁩ (אוכלוסייה: חלוקה ב-n)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>דגימות בשנייה</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>אשף תזמון: שלב 1 מתוך 2 - מדידה</translation>
    </message>
    <message>
        <source>What do you want to messure?</source>
        <translation>מה ברצונכם למדוד?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>תאוצה</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>בשער אחד</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>בין שערים</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>מטוטלת (שער אחד)</translation>
    </message>
    <message>
        <source>Collission (two gates)</source>
        <translation>התנגשות (שני שערים)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>מרחק:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>מרחק</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>רוחב</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>אשף תזמון: שלב 2 מתוך 2 - שיטה</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>אין עקומה מתאימה!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>הפעלת טריגר</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>השהיית הדגימה למשך</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>התחלת הדגימה כאשר</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>מעל לרמה</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>מתחת לרמה</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>אלפיות שנייה</translation>
    </message>
    <message>
        <source>second</source>
        <translation>שניות</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>The connection to Kelvora has been closed.</source>
        <translation>החיבור ל-Kelvora נסגר.</translation>
    </message>
    <message>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>לא הוגדרה כתובת לשירות Kelvora, ולכן השיתוף כבוי.</translation>
    </message>
    <message>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>העלאה ל-Kelvora מתבצעת כעת. היכנסו שוב כשתסתיים.</translation>
    </message>
    <message>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>שם המשתמש מכיל תו שאי אפשר לשלוח ל-Kelvora (למשל תו בקרה). הקלידו את שם המשתמש שוב בלעדיו.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>הסיסמה מכילה תו שאי אפשר לשלוח ל-Kelvora (למשל תו בקרה). הקלידו את הסיסמה שוב בלעדיו.</translation>
    </message>
    <message>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>‏Kelvora לא ענה לכניסה כצפוי (%1: %2).</translation>
    </message>
    <message>
        <source>There are no series to upload.</source>
        <translation>אין סדרות נתונים להעלאה.</translation>
    </message>
    <message>
        <source>At most %1 series can be uploaded together.</source>
        <translation>אפשר להעלות יחד לכל היותר %1 סדרות נתונים.</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>קצב דגימה שאינו נתמך</translation>
    </message>
    <message>
        <source>A series to upload no longer exists.</source>
        <translation>סדרת נתונים להעלאה כבר אינה קיימת.</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>חיישן שאינו נתמך</translation>
    </message>
    <message>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>‏Kelvora לא נתן מספר לניסוי החדש.</translation>
    </message>
    <message>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>‏Kelvora ענה על הדגימות במשהו שאינו קוד תוצאה.</translation>
    </message>
    <message>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>‏Kelvora דחה את הדגימות (שגיאה %1).</translation>
    </message>
    <message>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>‏Kelvora ענה על סיום הניסוי במשהו שאינו קוד תוצאה.</translation>
    </message>
    <message>
        <source>Kelvora could not be reached: %1</source>
        <translation>לא ניתן היה להגיע ל-Kelvora: %1</translation>
    </message>
    <message>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>‏Kelvora דיווח על תקלה (%1: %2).</translation>
    </message>
    <message>
        <source>Kelvora reported error %1.</source>
        <translation>‏Kelvora דיווח על שגיאה %1.</translation>
    </message>
    <message>
        <source>The upload was not started: %1</source>
        <translation>ההעלאה לא התחילה: %1</translation>
    </message>
    <message>
        <source>The upload was stopped: %1</source>
        <translation>ההעלאה הופסקה: %1</translation>
    </message>
    <message>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>‏Kelvora לא אישר את סיום ההעלאה: %1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Uploading to Kelvora in progress: </source>
        <translation>ההעלאה ל-Kelvora מתבצעת: </translation>
    </message>
    <message>
        <source>Upload to Kelvora completed.</source>
        <translation>ההעלאה ל-Kelvora הושלמה.</translation>
    </message>
    <message>
        <source>Uploading to Kelvora stopped.</source>
        <translation>ההעלאה ל-Kelvora נעצרה.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>גרסת קושחה: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>גרסת מטען האתחול: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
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
        <translation>הערות</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
</context>
</TS>
