<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>平均平滑</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>每側點數：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Averaging - %1</source>
        <translation>平均平滑 - %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>自訂  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>註解文字</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>back</source>
        <translation>退格</translation>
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
        <translation>arsinh</translation>
    </message>
    <message>
        <source>arcCosh</source>
        <translation>arcosh</translation>
    </message>
    <message>
        <source>arcTanh</source>
        <translation>artanh</translation>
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
        <translation>計算機</translation>
    </message>
</context>
<context>
    <name>CCheckedSave</name>
    <message>
        <source>%1 could not be written: %2. The file that was there is as it was.</source>
        <translation>無法寫入 %1：%2。原有的檔案保持不變。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>無法寫入 %1：%2。</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>裝置上沒有剩餘空間</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁碟配額</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>已有同名資料夾</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案過大</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <source>Connection Center</source>
        <translation>連線中心</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>無法連線到藍牙資料擷取器：藍牙服務未執行。</translation>
    </message>
    <message>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>沒有藍牙介面卡：請插入一個介面卡以連線到藍牙資料擷取器。</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>藍牙介面卡已關閉：請開啟藍牙以連線到已配對的資料擷取器。</translation>
    </message>
    <message>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>沒有透過藍牙配對的資料擷取器：請在系統的藍牙設定中配對一個。</translation>
    </message>
    <message>
        <source>Paired over Bluetooth: %1</source>
        <translation>已透過藍牙配對：%1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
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
        <translation>裁剪自 </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>%1（輸入端 %2）的讀數超出感測器的量程：無法換算，在讀數回到量程內之前，此感測器不會記錄任何資料。</translation>
    </message>
    <message>
        <source>Readings out of range</source>
        <translation>讀數超出量程</translation>
    </message>
    <message>
        <source>Check the sensor and its connection.</source>
        <translation>請檢查感測器及其連接。</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>輸入端 %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>資料擷取器已中斷連線。請確認它已開機且在通訊範圍內。實驗資料儲存在資料擷取器的記憶體中，之後可以用「下載」取回。</translation>
    </message>
    <message>
        <source>No samples had arrived.</source>
        <translation>尚未收到任何取樣點。</translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>「%1」中保留的取樣點：%n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>「%1」中保留的取樣點：最多 %n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>「%1」中保留的取樣點：%n / %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>「%1」中保留的取樣點：最多 %n / %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>下載不完整：部分資料未能完整送達。</translation>
    </message>
    <message>
        <source>Missing samples: %1.</source>
        <translation>缺少的取樣點：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Samples not received, at a place the logger does not tell: %n. The samples after that place may sit that many places early.</source>
        <translation>
            <numerusform>未收到的取樣點（資料擷取器未指明位置）：%n。該位置之後的取樣點可能提前了同樣多的位置。</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger still holds the run. Download it again?</source>
        <translation>資料擷取器中仍儲存著這次測量。要重新下載嗎？</translation>
    </message>
    <message>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>%1 上的資料擷取器沒有回應停止測量的要求，因此 Velmo 已中斷與它的連線。</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>請確認資料擷取器已開機且傳輸線已插好，然後在「資料擷取器」選單中選擇「連線」。</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>%1 上的資料擷取器在測量過程中中斷了連線。</translation>
    </message>
    <message>
        <source>Plug the logger in again to go on.</source>
        <translation>請重新連接資料擷取器以繼續。</translation>
    </message>
    <message>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>%1 上的資料擷取器在測量結束前停止傳送資料，因此 Velmo 結束了測量。</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>下次測量前，請確認資料擷取器已開機且傳輸線已插好。</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>更新成功。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>更新成功。</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>韌體更新。</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>更新時發生問題。請按住電源鍵直到 LED 變紅以進行重設，然後放開並重新嘗試更新。</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the download.</source>
        <translation>%1 上的資料擷取器在下載過程中中斷了連線。</translation>
    </message>
    <message>
        <source>The logger still holds the run: plug it in again and choose Download to download it again.</source>
        <translation>資料擷取器中仍儲存著這次測量：請重新連接它，然後選擇「下載」再次下載。</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Sampling Mode</source>
        <translation>取樣模式</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>自動取樣</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>光電閘計時</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測量量</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>單一光電閘</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>兩個光電閘之間</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>單擺（一個光電閘）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>數值不能為負。</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <source>not an http or https address</source>
        <translation>不是 http 或 https 位址</translation>
    </message>
    <message>
        <source>redirected to an address that is not allowed</source>
        <translation>被重新導向到不允許的位址</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>大於 %1 位元組</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>在逾時時間內沒有回應</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Sensors</source>
        <translation>感測器</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> 自動偵測</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>量程</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量量</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>目前讀數</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>取樣</translation>
    </message>
    <message>
        <source>Manual Values</source>
        <translation>手動輸入值</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>X 軸標題</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣點數</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X 軸</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; 簡要設定</translation>
    </message>
    <message>
        <source>Full Setup</source>
        <translation>完整設定</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>取樣點序號</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>%1秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a length in two parts: the larger unit, then the next (&quot;1 minute 40 seconds&quot;)</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation>取樣點太少。</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>數值無效。</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>數值無效</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>超出範圍。</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos 的定義域為 [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin 的定義域為 [-1 , 1]</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>冪函數曲線</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>資料必須大於零</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>指數曲線擬合的定義域為 (0 , ∞) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>數值必須大於 0</translation>
    </message>
    <message>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>這些取樣點無法確定曲線：請選擇較低的階數或較大的範圍。</translation>
    </message>
    <message>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>這些取樣點是手動擷取的，沒有固定的取樣間隔，因此沒有頻譜。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>記憶體不足。</translation>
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
        <translation>積分</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>血壓</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>血壓測量無效。</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>收縮壓</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>舒張壓</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>MAP（平均動脈壓）</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>脈搏：</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>多項式曲線(%1)(%2)</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>冪函數曲線(%1)</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>指數曲線</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>來自</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>請確認顯示的資料與所選的測量量和/或方法相符</translation>
    </message>
    <message>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>光電閘被遮擋和放開之間沒有時間間隔，無法計算數值。請檢查資料的取樣率。</translation>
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
        <translation>圖表屬性</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>曲線樣式</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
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
        <translation>微</translation>
    </message>
    <message>
        <source>The minimum is not a number.</source>
        <translation>最小值不是數字。</translation>
    </message>
    <message>
        <source>The maximum is not a number.</source>
        <translation>最大值不是數字。</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum.</source>
        <translation>最小值必須小於最大值。</translation>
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
        <translation>確定要刪除這則註解嗎？</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣點序號</translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>檔案儲存失敗。</translation>
    </message>
    <message>
        <source>Exporting the graph ...</source>
        <translation>正在匯出圖表...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>確定要刪除這條曲線嗎？</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> 斜率 = </translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>面積 = </translation>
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
        <translation>局部放大</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>第二游標</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>新增註解</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>移動註解</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>複製圖表</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>預測</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>畫出預測</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>清除預測</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>The graph was saved as %1.

No spreadsheet program was found to open it.</source>
        <translation>圖表已儲存為 %1。

找不到可以開啟此檔案的試算表程式。</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>確定要刪除這些資料嗎？</translation>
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
        <translation>正在連線...</translation>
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
        <translation>更新韌體前，請用 USB 連接資料擷取器。</translation>
    </message>
    <message>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>韌體只能透過 USB 更新。請用 USB 連接資料擷取器後再試一次。</translation>
    </message>
    <message>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>資料擷取器忙碌中。請停止實驗後再試一次。</translation>
    </message>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>無法讀取韌體檔案。</translation>
    </message>
    <message>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>此韌體檔案不適用於這個型號的資料擷取器。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>的下一個值</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>儀表</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>Current Setup Summary</source>
        <translation>目前設定摘要</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>取樣率(&amp;R)</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>時長(&amp;D)</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>完整設定 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>COpenFailure</name>
    <message>
        <source>The file ended before all of it was read</source>
        <translation>檔案在完全讀取之前就結束了</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>這是資料夾，不是檔案</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>ISE 放大器</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>電壓</translation>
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
        <translation>照度</translation>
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
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>加速度</translation>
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
        <translation>電流</translation>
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
        <translation>溫度</translation>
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
        <translation>心率（運動）</translation>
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
        <translation>流速</translation>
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
        <translation>壓力</translation>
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
        <translation>心電圖</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>距離</translation>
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
        <translation>速度（離開）</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>加速度（離開）</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>速度（進入）</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>加速度（進入）</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>濕度 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>濕度</translation>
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
        <translation>腦電圖</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>氧氣 DO2</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>心率</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>導電度</translation>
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
        <translation>肺活量計</translation>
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
        <translation>蓋革計數器</translation>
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
        <translation>滴數計數器</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>體積</translation>
    </message>
    <message>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * 每滴體積</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>風速</translation>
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
        <translation>風向</translation>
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
        <translation>智慧滑輪</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>無限</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>比色計</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>力</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>力（拉為正）</translation>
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
        <translation>力（推為正）</translation>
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
        <translation>磁場</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>磁場</translation>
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
        <translation>濕度 2%</translation>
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
        <translation>氧氣 O2</translation>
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
        <translation>雨量</translation>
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
        <translation>旋轉運動</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>角度</translation>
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
        <translation>角速度</translation>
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
        <translation>角加速度</translation>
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
        <translation>0 - 0.0785 * 直徑²</translation>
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
        <translation>聲級</translation>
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
        <translation>電荷</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>電荷 ±0.25</translation>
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
        <translation>照度-150K</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>照度-6000</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>照度-600</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>濁度</translation>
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
        <translation>土壤濕度</translation>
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
        <translation>電荷 ±0.025</translation>
    </message>
    <message>
        <source>±0.025μC</source>
        <comment>Sensors List</comment>
        <translation>±0.025μC</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>血壓</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>壓脈帶壓力</translation>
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
        <translation>雙軸磁場</translation>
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
        <translation>聲級 45-80dB</translation>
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
        <translation>氧氣</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>聲級 65-110dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>表面溫度</translation>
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
        <translation>加速度 X</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>加速度 Y</translation>
    </message>
    <message>
        <source>0 - 1000m</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000m</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>光電閘</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>電壓 ±30V</translation>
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
        <translation>總計數</translation>
    </message>
    <message>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>每分鐘計數</translation>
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
        <translation>每秒計數</translation>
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
        <translation>力 ±10N</translation>
    </message>
    <message>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>力 ±50N</translation>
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
        <translation>標準</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>高靈敏度</translation>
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
        <translation>三軸磁場</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>雙軸磁場</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>銨離子</translation>
    </message>
    <message>
        <source>Bromide</source>
        <translation>溴離子</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>鈣離子</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>氯離子</translation>
    </message>
    <message>
        <source>Fluoride</source>
        <translation>氟離子</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>鉛離子</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>硝酸根離子</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>鉀離子</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>鈉離子</translation>
    </message>
</context>
<context>
    <name>CSettingsSaves</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Velmo keeps them while it runs and tries again with the next change.</source>
        <translation>Velmo 在執行期間會保留這些設定，並在下次變更時再次嘗試儲存。</translation>
    </message>
    <message>
        <source>Close Velmo anyway?</source>
        <translation>仍要關閉 Velmo 嗎？</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>無法讀取 %1：%2。</translation>
    </message>
    <message>
        <source>Velmo starts in English.</source>
        <translation>Velmo 將以英文啟動。</translation>
    </message>
    <message>
        <source>Velmo starts with the default settings.</source>
        <translation>Velmo 將以預設設定啟動。</translation>
    </message>
</context>
<context>
    <name>CSettingsWriter</name>
    <message>
        <source>The folder does not answer</source>
        <translation>資料夾沒有回應</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>觸發感測器</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>已歸零</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>感測器連接埠</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>連接埠編號</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校正</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>每小時</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>每 30 分鐘</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>每 10 分鐘</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>每分鐘</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>每 10 秒</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>每秒</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>每秒 10 個取樣點</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>每秒 25 個取樣點</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>每秒 50 個取樣點</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>每秒 100 個取樣點</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>每秒 500 個取樣點</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>每秒 1000 個取樣點</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>每秒 10000 個取樣點</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>每秒 100000 個取樣點</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>每秒 %n 個取樣點</numerusform>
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
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>無法讀取資料擷取器中儲存的資料，沒有下載任何內容。請重新下載。</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>表格中只能輸入實數</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>時間 (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>核取方塊</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>頁碼 </translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>跟隨資料</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>字型設定</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>刪除此欄？</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>變更欄字型</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>刪除欄</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Move Axis</source>
        <translation>移動座標軸</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>顯示座標軸</translation>
    </message>
    <message>
        <source>Set Axis Angle</source>
        <translation>設定座標軸角度</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>選擇物體</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>開始追蹤</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>追蹤模式 自動/手動</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>上一格</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>下一格</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>追蹤物體：</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>開啟影片檔</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>影片檔</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>要開啟的檔名中含有不允許的字元。請重新命名檔案後再試一次。</translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation>影片檔載入失敗...</translation>
    </message>
    <message>
        <source>Video file not found.</source>
        <translation>找不到影片檔。</translation>
    </message>
    <message>
        <source>Loading video file failed </source>
        <translation>影片檔載入失敗 </translation>
    </message>
    <message>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>影片檔載入失敗。請安裝適合此影片檔的解碼器。</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>影片分析</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>影片分析 </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>無法將影片複製到工作區檔案所在的資料夾：%1</translation>
    </message>
    <message>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>工作區引用的影片無法開啟：%1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <source>TextLabel</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>start recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Run Experiment</source>
        <translation>開始實驗</translation>
    </message>
    <message>
        <source>play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Synced Video</source>
        <translation>同步影片</translation>
    </message>
    <message>
        <source>camera unavailable</source>
        <translation>攝影機無法使用</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>錄影錯誤</translation>
    </message>
    <message>
        <source>The video cannot be recorded in %1.</source>
        <translation>無法將影片錄製到 %1。</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Camera error</source>
        <translation>攝影機錯誤</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>請選擇一條曲線。</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>請在一條曲線上放置兩個游標。</translation>
    </message>
    <message>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>現在將用你的資料產生傅立葉轉換圖表。把原來的測量拖到新的圖表中，即可檢視原始資料。</translation>
    </message>
    <message>
        <source>%1 can be opened once the run has ended.</source>
        <translation>測量結束後才能開啟%1。</translation>
    </message>
    <message>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>Velmo 沒有權限開啟資料擷取器的連接埠 %1（權限遭拒）。

解決方法：把你的使用者帳號「%2」加入擁有此連接埠的群組「%3」，例如在終端機中執行：
    %4
然後登出再重新登入，並在「資料擷取器」選單中選擇「連線」。</translation>
    </message>
    <message>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>資料擷取器的連接埠 %1 正被其他程式使用，Velmo 無法開啟它。

請關閉那個程式（例如終端機程式或另一個 Velmo），然後在「資料擷取器」選單中選擇「連線」。</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>未偵測到資料擷取器</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>更新成功。</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>沒有曲線</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>找不到說明頁面。Velmo 會在資料夾「%1」中尋找它們；重新安裝 Velmo 即可復原。</translation>
    </message>
    <message>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>無法啟動用來顯示說明頁面的程式。請在網頁瀏覽器中開啟「%1」。</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>資料擷取器</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>資料擷取器無法開始測量。請重新連接資料擷取器。</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>抱歉，你的 Velmo 版本不支援此檔案。</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>檔案中的測量超過 %1 個，只匯入了前 %1 個。</translation>
    </message>
    <message>
        <source>A series outside any run was passed over.</source>
        <translation>已略過一個不屬於任何測量的資料數列。</translation>
    </message>
    <message>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>檔案中的資料數列超過 %1 個，只匯入了前 %1 個。</translation>
    </message>
    <message>
        <source>Values outside any series were passed over.</source>
        <translation>已略過不屬於任何資料數列的數值。</translation>
    </message>
    <message>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>某個資料數列的數值少於檔案中宣告的數量，已匯入現有的數值。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>檔案是空的。</translation>
    </message>
    <message>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>這不是舊版 Velmo 格式的資料檔。</translation>
    </message>
    <message>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>位於第 %1 位元組的記錄長度無效 (%2)。</translation>
    </message>
    <message>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>無法開啟此檔案：它由早期版本的 Velmo 以本版本無法讀取的格式寫成。請聯絡 Velmo 技術支援。</translation>
    </message>
    <message>
        <source>The open workspace was left as it was.</source>
        <translation>目前開啟的工作區保持不變。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 大於 %2 MB，超出了舊版 Velmo 格式資料檔的容量。%3</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>正在開啟 %1...</translation>
    </message>
    <message>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 未匯入。%2
%3</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 已損毀。已匯入能讀取的部分：</translation>
    </message>
    <message>
        <source>The runs and series could not be opened.</source>
        <translation>無法開啟測量和資料數列。</translation>
    </message>
    <message>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>某個資料數列的 X 值和 Y 值數量不同，已略去沒有配對的數值。</translation>
    </message>
    <message>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>某個資料數列有 X 值而沒有 Y 值，已略去這些數值。</translation>
    </message>
    <message>
        <source>There was not enough memory for every value.</source>
        <translation>記憶體不足，無法容納所有數值。</translation>
    </message>
    <message>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 不是 Velmo 工作區檔案。目前開啟的工作區保持不變。</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 已損毀。已開啟能讀取的部分：</translation>
    </message>
    <message>
        <source>The file ends inside a record.</source>
        <translation>檔案在某筆記錄中間就結束了。</translation>
    </message>
    <message>
        <source>The file holds records of another format.</source>
        <translation>檔案中含有其他格式的記錄。</translation>
    </message>
    <message>
        <source>A run whose keys clash with others was left out.</source>
        <translation>已略去一個識別碼與其他測量衝突的測量。</translation>
    </message>
    <message>
        <source>A series whose keys clash with others was left out.</source>
        <translation>已略去一個識別碼與其他資料數列衝突的資料數列。</translation>
    </message>
    <message>
        <source>A run could not be read completely.</source>
        <translation>有一個測量未能完整讀取。</translation>
    </message>
    <message>
        <source>A series could not be read completely.</source>
        <translation>有一個資料數列未能完整讀取。</translation>
    </message>
    <message>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>檔案中的視窗超過 %1 個，只開啟了前 %1 個。</translation>
    </message>
    <message>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>檔案中含有本版本 Velmo 無法開啟的視窗類型。</translation>
    </message>
    <message>
        <source>A window could not be read completely.</source>
        <translation>有一個視窗未能完整讀取。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>無法開啟 %1：%2。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3</source>
        <translation>無法讀取 %1：%2。%3</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <source>Part of the workspace could not be stored.</source>
        <translation>工作區的一部分未能儲存。</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>正在儲存 %1...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Choose measurement:</source>
        <translation>選擇測量量：</translation>
    </message>
    <message>
        <source>Wheel Radius</source>
        <translation>輪子半徑</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>實際值</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>測量值</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>點 1：</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>點 2：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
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
        <translation>23.8mm（綠色）</translation>
    </message>
    <message>
        <source>31.8mm (Black)</source>
        <translation>31.8mm（黑色）</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校正</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>請輸入實際值</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>數值超出範圍</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>感測器量程：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Illegal values.</source>
        <translation>數值不合法。</translation>
    </message>
    <message>
        <source>The measured values cannot be the same.</source>
        <translation>兩個測量值不能相同。</translation>
    </message>
    <message>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>此感測器的實際值不能為負。</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>要校正另一個測量量，將清除此感測器的校正。是否繼續？</translation>
    </message>
</context>
<context>
    <name>CheckedPrint</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>列印失敗。</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>曲線擬合</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>擬合：</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多項式</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>冪函數</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指數</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>階數：</translation>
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
        <translation>曲線擬合 - %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>請選擇一條曲線。</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <source>Take a sample</source>
        <translation>擷取一個點</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>sensor</source>
        <translation>感測器</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>群組方塊</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>選項按鈕</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>按鈕</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>列印範圍</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>每滴體積</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>每滴體積 (mL)：</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>輸入無效</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>校正</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Set &gt;</source>
        <translation>設定 &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <source>ISE amplifier</source>
        <translation>ISE 放大器</translation>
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
        <translation>資料擷取器沒有確認新的量程。請檢查與資料擷取器的連線，然後重新選擇量程。</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>未採用：請輸入數字，且下限要小於上限</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>歸零</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>取消歸零</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>數學函數</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>函數：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>單位：</translation>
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
        <translation>重設即時函數</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絕對值</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>反餘弦</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1)，引數為弧度</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1)，引數為弧度</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>餘弦</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C)，引數為弧度</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>ΔY</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 減去第一個取樣點的值</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>導數</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>包絡線（下）</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>G1 的下包絡線（容許 A 個值）</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>包絡線（上）</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>G1 的上包絡線（容許 A 個值）</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>指數</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>傅立葉轉換</translation>
    </message>
    <message>
        <source>District Fourier Transform of G1</source>
        <translation>G1 的離散傅立葉轉換</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>計算 G1 的頻率（每個週期至少 A 個值）</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>積分</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * G1 * dt 之和)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>動能</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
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
        <translation>乘</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>二次函數 (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>倒數 (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sin(B * G1 + C)，引數為弧度</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>平方 (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C)，引數為弧度</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>血壓</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>由 G1 計算：收縮壓、舒張壓、MAP 和心率</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>input</source>
        <translation>輸入端</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>輸入端：</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>輸入無效</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>只能輸入 &apos;0&apos;-&apos;9&apos;、&apos;.&apos;、&apos;-&apos;</translation>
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
        <translation>ΔY</translation>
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
        <translation>除</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>下包絡線</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>上包絡線</translation>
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
        <translation>乘</translation>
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
        <translation>減</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>血壓</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>即時函數</translation>
    </message>
    <message>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>測量進行中不能新增即時函數。</translation>
    </message>
    <message>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>即時函數的所有資料來源都來自輸入端：請為每個資料來源選擇一個輸入端。</translation>
    </message>
    <message>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>此函數不能在測量過程中計算：請將它套用於已儲存的測量。</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>已顯示 10 個即時函數，已達上限！</translation>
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
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>網路錯誤。</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>身分驗證失敗。</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>剖析錯誤：無效的 XML-RPC 回應，不符合 XML-RPC 格式。</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <source>transport error: no http or https address for the service</source>
        <translation>傳輸錯誤：此服務沒有 http 或 https 位址</translation>
    </message>
    <message>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>方法參數無效：無法傳送 %1 型別的值</translation>
    </message>
    <message>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>方法參數無效：參數 %1 含有 XML 無法傳送的字元</translation>
    </message>
    <message>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>傳輸錯誤：回應大於 %1 位元組</translation>
    </message>
    <message>
        <source>transport error: no answer within %1 ms</source>
        <translation>傳輸錯誤：%1 ms 內沒有回應</translation>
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
        <translation>基本工具</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>工作區</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>實驗模式</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>另存新檔(&amp;A)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Sondrel Update</source>
        <translation>更新 Sondrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>儀表</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>筆記</translation>
    </message>
    <message>
        <source>Video Analysis Window</source>
        <translation>影片分析</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>對齊格線</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>曲線擬合</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>數學函數</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>光電閘</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>範例檔案</translation>
    </message>
    <message>
        <source>Login to Kelvora</source>
        <translation>登入 Kelvora</translation>
    </message>
    <message>
        <source>Upload to Kelvora</source>
        <translation>上傳到 Kelvora</translation>
    </message>
    <message>
        <source>Stop uploading to Kelvora</source>
        <translation>停止上傳到 Kelvora</translation>
    </message>
    <message>
        <source>Online Upload to Kelvora</source>
        <translation>即時上傳到 Kelvora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>資料擷取器</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>資料擷取器正在測量，要停止嗎？</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>要儲存變更嗎？</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>正在進行影片追蹤。</translation>
    </message>
    <message>
        <source>Velmo is already running.</source>
        <translation>Velmo 已在執行。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>韌體映像檔 (*.bin *.img);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>資料擷取器的韌體版本為 %1.%2。要寫入韌體 %3.%4 嗎？
更新完成前請保持資料擷取器連接。</translation>
    </message>
    <message>
        <source>Download incomplete</source>
        <translation>下載不完整</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>儲存失敗</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>變更將在重新啟動 Velmo 後生效。</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>無法儲存語言選擇。</translation>
    </message>
    <message>
        <source>Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo.</source>
        <translation>Velmo 會繼續嘗試。語言儲存後，將在重新啟動 Velmo 後生效。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>測量</translation>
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
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>運算元無效</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>未知運算子</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>未知函數</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>缺少括號</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>括號未閉合</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>缺少運算元</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>缺少運算元</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>缺少運算子</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>函數缺少運算元</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>函數缺少括號</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>階乘的運算元無效</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>平方根的運算元無效</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>ln 的運算元無效</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>log 的運算元無效</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>倒數的運算元無效</translation>
    </message>
    <message>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>溢位</translation>
    </message>
    <message>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>非數字</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>風速</translation>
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
        <translation>節</translation>
    </message>
    <message>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173節</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>磁場</translation>
    </message>
    <message>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>磁場 ±10</translation>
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
        <translation>磁場 ±0.2</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>電壓 ±25</translation>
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
        <translation>電壓 ±10</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>電壓 ±1</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>運動心率</translation>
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
        <translation>ISE 放大器</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>ISE 放大器</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>ISE 放大器</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>靜電荷</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>靜電荷</translation>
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
        <translation>靜電荷</translation>
    </message>
    <message>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>溶氧量</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>溶氧量</translation>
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
        <translation>溶氧感測器溫度</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>溶氧感測器溫度</translation>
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
        <translation>導電度 </translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>導電度</translation>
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
        <translation>導電度感測器溫度</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>導電度感測器溫度</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>Sensors List</comment>
        <translation>心電圖</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>sensors List</comment>
        <translation>心電圖</translation>
    </message>
    <message>
        <source>0 - 3V</source>
        <comment>sensors List</comment>
        <translation>0 - 3V</translation>
    </message>
    <message>
        <source>Accelerometer X axis </source>
        <comment>Sensors List</comment>
        <translation>加速度感測器 X 軸 </translation>
    </message>
    <message>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>加速度感測器 X 軸</translation>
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
        <translation>加速度感測器 Y 軸 </translation>
    </message>
    <message>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>加速度感測器 Y 軸</translation>
    </message>
    <message>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>加速度感測器 Z 軸 </translation>
    </message>
    <message>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>加速度感測器 Z 軸</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>距離</translation>
    </message>
    <message>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>距離 m</translation>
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
        <translation>距離 cm</translation>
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
        <translation>速度</translation>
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
        <translation>加速度</translation>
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
        <translation>濕度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>濕度</translation>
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
        <translation>溫度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>溫度</translation>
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
        <translation>鹽度 </translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>鹽度</translation>
    </message>
    <message>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>鹽度感測器溫度</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>鹽度感測器溫度</translation>
    </message>
    <message>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>風速計</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Speed 4 - 280km/h</source>
        <comment>Sensors List</comment>
        <translation>速度 4 - 280km/h</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>風向</translation>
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
        <translation>乙醇 </translation>
    </message>
    <message>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>乙醇</translation>
    </message>
    <message>
        <source>0 - 4%</source>
        <comment>sensors List</comment>
        <translation>0 - 4%</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>Sensors List</comment>
        <translation>乙醇感測器溫度</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>乙醇感測器溫度</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>雙軸磁場</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>雙軸磁場 X</translation>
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
        <translation>雙軸磁場 Y</translation>
    </message>
    <message>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>三軸磁場</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>三軸磁場 X</translation>
    </message>
    <message>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>三軸磁場 Y</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>三軸磁場 Z</translation>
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
        <translation>CSV 檔案</translation>
    </message>
    <message>
        <source>Velmo Files</source>
        <translation>Velmo 檔案</translation>
    </message>
    <message>
        <source>Save CSV File</source>
        <translation>儲存 CSV 檔案</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>開啟影片</translation>
    </message>
    <message>
        <source>video Files</source>
        <translation>影片檔</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>載入檔案</translation>
    </message>
    <message>
        <source>Velmo files</source>
        <translation>Velmo 檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>pvw Files</source>
        <translation>pvw 檔案</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>從 - 到</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>中位數：</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>標準差：</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>總和：</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>面積：</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>取樣點數：</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>統計 - %1</translation>
    </message>
    <message>
        <source>%1 (population: divided by n)</source>
        <translation>%1（母體：除以 n）</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>取樣點/秒</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>計時精靈：第 1 步，共 2 步 - 測量量</translation>
    </message>
    <message>
        <source>What do you want to messure?</source>
        <translation>你想測量什麼？</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>單一光電閘</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>兩個光電閘之間</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>單擺（一個光電閘）</translation>
    </message>
    <message>
        <source>Collission (two gates)</source>
        <translation>碰撞（兩個光電閘）</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離：</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>計時精靈：第 2 步，共 2 步 - 方法</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>沒有合適的曲線！</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>延遲取樣</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>開始取樣條件：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>高於</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>低於</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>The connection to Kelvora has been closed.</source>
        <translation>與 Kelvora 的連線已關閉。</translation>
    </message>
    <message>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>未設定 Kelvora 服務的位址，因此分享功能已關閉。</translation>
    </message>
    <message>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>正在上傳到 Kelvora。請在上傳結束後重新登入。</translation>
    </message>
    <message>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>使用者名稱含有無法傳送到 Kelvora 的字元（例如控制字元）。請去掉該字元後重新輸入使用者名稱。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>密碼含有無法傳送到 Kelvora 的字元（例如控制字元）。請去掉該字元後重新輸入密碼。</translation>
    </message>
    <message>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora 對登入的回應與預期不符 (%1: %2)。</translation>
    </message>
    <message>
        <source>There are no series to upload.</source>
        <translation>沒有可上傳的資料數列。</translation>
    </message>
    <message>
        <source>At most %1 series can be uploaded together.</source>
        <translation>一次最多只能上傳 %1 個資料數列。</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>不支援的取樣率</translation>
    </message>
    <message>
        <source>A series to upload no longer exists.</source>
        <translation>某個要上傳的資料數列已不存在。</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>不支援的感測器</translation>
    </message>
    <message>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora 沒有為新實驗指定編號。</translation>
    </message>
    <message>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora 對取樣點的回應不是結果代碼。</translation>
    </message>
    <message>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora 拒絕了取樣點（錯誤 %1）。</translation>
    </message>
    <message>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora 對實驗結束的回應不是結果代碼。</translation>
    </message>
    <message>
        <source>Kelvora could not be reached: %1</source>
        <translation>無法連線到 Kelvora：%1</translation>
    </message>
    <message>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora 回報了故障 (%1: %2)。</translation>
    </message>
    <message>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora 回報了錯誤 %1。</translation>
    </message>
    <message>
        <source>The upload was not started: %1</source>
        <translation>上傳未開始：%1</translation>
    </message>
    <message>
        <source>The upload was stopped: %1</source>
        <translation>上傳已中止：%1</translation>
    </message>
    <message>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora 未確認上傳結束：%1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Uploading to Kelvora in progress: </source>
        <translation>正在上傳到 Kelvora： </translation>
    </message>
    <message>
        <source>Upload to Kelvora completed.</source>
        <translation>上傳到 Kelvora 已完成。</translation>
    </message>
    <message>
        <source>Uploading to Kelvora stopped.</source>
        <translation>上傳到 Kelvora 已停止。</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>韌體版本： </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>開機載入程式版本： </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>筆記</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
</TS>
