<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>移動平均</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>片側の点数:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Averaging - %1</source>
        <translation>平均 - %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>カスタム  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>注釈のテキスト</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>back</source>
        <translation>後退</translation>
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
        <translation>電卓</translation>
    </message>
</context>
<context>
    <name>CCheckedSave</name>
    <message>
        <source>%1 could not be written: %2. The file that was there is as it was.</source>
        <translation>%1 に書き込めませんでした: %2。元のファイルはそのままです。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き容量がありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスクの使用量が上限を超えています</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが許可されていません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーが起きました</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <source>Connection Center</source>
        <translation>接続センター</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>Bluetooth のデータロガーに接続できません。Bluetooth サービスが動作していません。</translation>
    </message>
    <message>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>Bluetooth アダプターがありません。Bluetooth のデータロガーを使うにはアダプターを接続してください。</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>Bluetooth アダプターがオフです。ペアリング済みのデータロガーを使うには Bluetooth をオンにしてください。</translation>
    </message>
    <message>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>Bluetooth でペアリングされたデータロガーがありません。システムの Bluetooth 設定でペアリングしてください。</translation>
    </message>
    <message>
        <source>Paired over Bluetooth: %1</source>
        <translation>Bluetooth でペアリング済み: %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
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
        <translation>切り取り: </translation>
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
        <translation>%1（入力 %2）の測定値がセンサーの範囲外です。変換できないため、範囲外の間はこのセンサーの値は記録されません。</translation>
    </message>
    <message>
        <source>Readings out of range</source>
        <translation>測定値が範囲外です</translation>
    </message>
    <message>
        <source>Check the sensor and its connection.</source>
        <translation>センサーとその接続を確認してください。</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>入力 %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>データロガーとの接続が切れました。通信範囲内にあり、電源が入っていることを確認してください。実験データはデータロガーのメモリに保存されているので、後で「ダウンロード」で取り出せます。</translation>
    </message>
    <message>
        <source>No samples had arrived.</source>
        <translation>サンプルはまだ届いていませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>「%1」に保存されたサンプル: %n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>「%1」に保存されたサンプル: 最大 %n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>「%1」に保存されたサンプル: %2 のうち %n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>「%1」に保存されたサンプル: %2 のうち最大 %n。</numerusform>
        </translation>
    </message>
    <message>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>ダウンロードは不完全です: 一部のデータが完全には届きませんでした。</translation>
    </message>
    <message>
        <source>Missing samples: %1.</source>
        <translation>欠けているサンプル: %1。</translation>
    </message>
    <message numerus="yes">
        <source>Samples not received, at a place the logger does not tell: %n. The samples after that place may sit that many places early.</source>
        <translation>
            <numerusform>受信されなかったサンプル（データロガーは場所を示しません）: %n。その場所より後のサンプルは、同じ数だけ前にずれている可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger still holds the run. Download it again?</source>
        <translation>測定はまだデータロガーに保存されています。もう一度ダウンロードしますか?</translation>
    </message>
    <message>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>%1 のデータロガーが測定停止の要求に応答しなかったため、Velmo は接続を切断しました。</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>データロガーの電源が入っていてケーブルが接続されていることを確認し、［データロガー］メニューの［接続］を選んでください。</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>%1 のデータロガーが測定中に切断されました。</translation>
    </message>
    <message>
        <source>Plug the logger in again to go on.</source>
        <translation>続けるには、データロガーをもう一度接続してください。</translation>
    </message>
    <message>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>%1 のデータロガーが測定の終了前にデータの送信を止めたため、Velmo は測定を終了しました。</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>次の測定の前に、データロガーの電源が入っていてケーブルが接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>更新が完了しました。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>更新が完了しました。</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>ファームウェアの更新。</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>更新中に問題が発生しました。LED が赤くなるまで電源ボタンを押し続けてリセットし、ボタンを離してからもう一度更新してください。</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the download.</source>
        <translation>%1 のデータロガーがダウンロード中に切断されました。</translation>
    </message>
    <message>
        <source>The logger still holds the run: plug it in again and choose Download to download it again.</source>
        <translation>測定はまだデータロガーに保存されています。もう一度接続して「ダウンロード」を選ぶと、もう一度ダウンロードできます。</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Sampling Mode</source>
        <translation>サンプリングモード</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>自動サンプリング</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>イベントによる時間計測</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定量</translation>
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
        <translation>1つのゲートで</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>ゲート間</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>振り子 (ゲート1つ)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>値に負の数は使えません。</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <source>not an http or https address</source>
        <translation>http または https のアドレスではありません</translation>
    </message>
    <message>
        <source>redirected to an address that is not allowed</source>
        <translation>許可されていないアドレスに転送されました</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>制限時間内に応答がありません</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Sensors</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> 自動検出</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測定量</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>サンプリング</translation>
    </message>
    <message>
        <source>Manual Values</source>
        <translation>手入力の値</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>X軸のタイトル</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル数</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>測定時間</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X軸</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; 簡易設定</translation>
    </message>
    <message>
        <source>Full Setup</source>
        <translation>詳細設定</translation>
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
        <translation>サンプル番号</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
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
        <translation>サンプルが少なすぎます。</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>無効な値です。</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>無効な値</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>範囲外です。</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos は [-1 , 1] の範囲で定義されます</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin は [-1 , 1] の範囲で定義されます</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>べき乗曲線</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>データは 0 より大きい必要があります</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>指数曲線近似は (0 , ∞) の範囲で定義されます </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>値は 0 より大きい必要があります</translation>
    </message>
    <message>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>これらのサンプルでは曲線が決まりません。次数を下げるか、範囲を広げてください。</translation>
    </message>
    <message>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>これらのサンプルは一定間隔なしで手動で取られたため、周波数スペクトルはありません。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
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
        <translation>血圧</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>血圧の測定が正しくありません。</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>最高血圧</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>最低血圧</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>MAP (平均動脈圧)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>脈拍:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線形</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>多項式曲線(%1)(%2)</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>べき乗曲線(%1)</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>指数曲線</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>対象:</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>表示されたデータが選んだ測定量や方法に合っているか確認してください</translation>
    </message>
    <message>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>ゲートが遮られてから開くまでの時間が 0 のため、値を計算できません。データのサンプリングレートを確認してください。</translation>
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
        <translation>グラフのプロパティ</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>プロットのスタイル</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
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
        <translation>マイクロ</translation>
    </message>
    <message>
        <source>The minimum is not a number.</source>
        <translation>最小値が数値ではありません。</translation>
    </message>
    <message>
        <source>The maximum is not a number.</source>
        <translation>最大値が数値ではありません。</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum.</source>
        <translation>最小値は最大値より小さくしてください。</translation>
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
        <translation>この注釈を削除しますか?</translation>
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
        <translation>サンプル数</translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Exporting the graph ...</source>
        <translation>グラフをエクスポートしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>このプロットを削除しますか?</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> 傾き = </translation>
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
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>2番目のカーソル</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>注釈を追加</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>注釈を移動</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>グラフをコピー</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>予想</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>予想を描く</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>予想を消す</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>The graph was saved as %1.

No spreadsheet program was found to open it.</source>
        <translation>グラフを %1 として保存しました。

このファイルを開く表計算ソフトが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>このデータを削除しますか?</translation>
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
        <translation>接続しています...</translation>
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
        <translation>ファームウェアを更新する前に、データロガーを USB で接続してください。</translation>
    </message>
    <message>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>ファームウェアは USB 経由でのみ更新できます。データロガーを USB で接続して、もう一度試してください。</translation>
    </message>
    <message>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>データロガーは使用中です。実験を停止してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>ファームウェアファイルを読み込めません。</translation>
    </message>
    <message>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>このファームウェアファイルはこのデータロガーの機種用ではありません。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアの更新</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>次の</translation>
    </message>
    <message>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>の値を入力</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>メーター</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>Current Setup Summary</source>
        <translation>現在の設定</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>レート(&amp;R)</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>測定時間:</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>測定時間(&amp;D)</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>詳細設定 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>COpenFailure</name>
    <message>
        <source>The file ended before all of it was read</source>
        <translation>ファイルを最後まで読み込む前にファイルが終わりました</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>これはファイルではなくフォルダーです</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>ISE アンプ</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>空き</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>電圧</translation>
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
        <translation>光</translation>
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
        <translation>マイク</translation>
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
        <translation>温度</translation>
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
        <translation>心拍数 (運動時)</translation>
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
        <translation>流量</translation>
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
        <translation>圧力</translation>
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
        <translation>心電図</translation>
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
        <translation>速度（遠ざかる）</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>加速度 (退出)</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>速度（近づく）</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>加速度 (進入)</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>湿度 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>湿度</translation>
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
        <translation>脳波</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>酸素 DO2</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>心拍数</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>導電率</translation>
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
        <translation>GM 計数管</translation>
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
        <translation>滴数カウンター</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>体積</translation>
    </message>
    <message>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * 1滴の体積</translation>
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
        <translation>スマートプーリー</translation>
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
        <translation>無制限</translation>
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
        <translation>力 (引きが正)</translation>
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
        <translation>力 (押しが正)</translation>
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
        <translation>湿度 2%</translation>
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
        <translation>酸素 O2</translation>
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
        <translation>回転運動</translation>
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
        <translation>0 - 0.0785 * 直径²</translation>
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
        <translation>音</translation>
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
        <translation>光-150K</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>光-6000</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>光-600</translation>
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
        <translation>土壌水分</translation>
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
        <translation>血圧</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>カフ圧</translation>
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
        <translation>2軸磁場</translation>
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
        <translation>音 45-80dB</translation>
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
        <translation>酸素</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>音 65-110dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>表面温度</translation>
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
        <translation>フォトゲート</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>電圧 ±30V</translation>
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
        <translation>総カウント数</translation>
    </message>
    <message>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>毎分カウント数</translation>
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
        <translation>毎秒カウント数</translation>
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
        <translation>高感度</translation>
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
        <translation>3軸磁場</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>2軸磁場</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>アンモニウム</translation>
    </message>
    <message>
        <source>Bromide</source>
        <translation>臭化物イオン</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>カルシウム</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>塩化物イオン</translation>
    </message>
    <message>
        <source>Fluoride</source>
        <translation>フッ化物イオン</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>鉛</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>硝酸イオン</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>カリウム</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>ナトリウム</translation>
    </message>
</context>
<context>
    <name>CSettingsSaves</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Velmo keeps them while it runs and tries again with the next change.</source>
        <translation>Velmo は動作中は設定を保持し、次に変更したときにもう一度保存を試みます。</translation>
    </message>
    <message>
        <source>Close Velmo anyway?</source>
        <translation>それでも Velmo を閉じますか?</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Velmo starts in English.</source>
        <translation>Velmo を英語で起動します。</translation>
    </message>
    <message>
        <source>Velmo starts with the default settings.</source>
        <translation>Velmo を既定の設定で起動します。</translation>
    </message>
</context>
<context>
    <name>CSettingsWriter</name>
    <message>
        <source>The folder does not answer</source>
        <translation>フォルダーが応答しません</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>トリガーセンサー</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>ゼロ点設定済み</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>センサーポート</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校正済み</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>1時間ごと</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30分ごと</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>10分ごと</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>1分ごと</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>10秒ごと</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>1秒ごと</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>毎秒 10 サンプル</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>毎秒 25 サンプル</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>毎秒 50 サンプル</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>毎秒 100 サンプル</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>毎秒 500 サンプル</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>毎秒 1000 サンプル</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>毎秒 10000 サンプル</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>毎秒 100000 サンプル</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>毎秒 %n サンプル</numerusform>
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
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>データロガーに保存されたデータを読み取れず、何もダウンロードされませんでした。もう一度ダウンロードしてください。</translation>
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
        <translation>表には実数だけを入力できます</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>チェックボックス</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>ページ </translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>データを追跡</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>フォント設定</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル番号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>列を削除しますか?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>列のフォントを変更</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>列を削除</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Move Axis</source>
        <translation>軸を移動</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>軸を表示</translation>
    </message>
    <message>
        <source>Set Axis Angle</source>
        <translation>軸の角度</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>対象を指定</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>追跡を開始</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>追跡モード 自動/手動</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>追跡する対象:</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>ビデオファイルを開く</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ビデオファイル</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>開こうとしているファイルの名前に使用できない文字が含まれています。名前を変更してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation>ビデオファイルを読み込めませんでした...</translation>
    </message>
    <message>
        <source>Video file not found.</source>
        <translation>ビデオファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Loading video file failed </source>
        <translation>ビデオファイルを読み込めませんでした </translation>
    </message>
    <message>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>ビデオファイルを読み込めませんでした。このファイルに合ったコーデックをインストールしてください。</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>ビデオ解析</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>ビデオ解析 </translation>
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
        <translation>ビデオをワークスペースファイルと同じ場所にコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>ワークスペースが指定するビデオを開けません: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <source>TextLabel</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Run Experiment</source>
        <translation>実験を開始</translation>
    </message>
    <message>
        <source>play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Synced Video</source>
        <translation>同期ビデオ</translation>
    </message>
    <message>
        <source>camera unavailable</source>
        <translation>カメラを使用できません</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>録画エラー</translation>
    </message>
    <message>
        <source>The video cannot be recorded in %1.</source>
        <translation>%1 にビデオを録画できません。</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Camera error</source>
        <translation>カメラエラー</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>プロットを選んでください。</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>プロットにカーソルを2つ置いてください。</translation>
    </message>
    <message>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>データからフーリエ変換のグラフを作ります。元のデータは、元の測定を新しいグラフにドラッグすると表示できます。</translation>
    </message>
    <message>
        <source>%1 can be opened once the run has ended.</source>
        <translation>%1 は測定が終わってから開けます。</translation>
    </message>
    <message>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>Velmo にはデータロガーのポート %1 を開く権限がありません（アクセスが拒否されました）。

解決するには、ユーザーアカウント「%2」を、このポートを所有するグループ「%3」に追加してください。たとえば端末で次のコマンドを実行します:
    %4
その後いったんログアウトして再びログインし、［データロガー］メニューの［接続］を選んでください。</translation>
    </message>
    <message>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>データロガーのポート %1 は別のプログラムが使用中のため、Velmo は開けません。

別のプログラム（端末プログラムや別の Velmo など）を閉じてから、［データロガー］メニューの［接続］を選んでください。</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>データロガーが見つかりません</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>更新が完了しました。</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>プロットがありません</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>ヘルプページが見つかりません。Velmo はフォルダー「%1」を探します。Velmo をインストールし直すと元に戻ります。</translation>
    </message>
    <message>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>ヘルプページを表示するプログラムを起動できませんでした。Web ブラウザーで「%1」を開いてください。</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>データロガーが測定を開始できませんでした。データロガーを接続し直してください。</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>申し訳ありませんが、このファイルはお使いの Velmo では扱えません。</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>ファイルには %1 個を超える測定があります。最初の %1 個だけを読み込みました。</translation>
    </message>
    <message>
        <source>A series outside any run was passed over.</source>
        <translation>どの測定にも属さないデータ系列を読み飛ばしました。</translation>
    </message>
    <message>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>ファイルには %1 個を超えるデータ系列があります。最初の %1 個だけを読み込みました。</translation>
    </message>
    <message>
        <source>Values outside any series were passed over.</source>
        <translation>どのデータ系列にも属さない値を読み飛ばしました。</translation>
    </message>
    <message>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>データ系列の値がファイルの記載より少ないため、あるものだけを読み込みました。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>旧形式の Velmo データファイルではありません。</translation>
    </message>
    <message>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>バイト %1 のレコードの長さが不正です (%2)。</translation>
    </message>
    <message>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>このファイルは開けません。初期の Velmo で、このバージョンが読めない形式で書かれています。Velmo サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The open workspace was left as it was.</source>
        <translation>開いているワークスペースは変更していません。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 は %2 MB を超えており、旧形式の Velmo データファイルの上限を超えています。%3</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>%1 を開いています...</translation>
    </message>
    <message>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 は読み込まれませんでした。%2
%3</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 は破損しています。読み取れた部分を読み込みました:</translation>
    </message>
    <message>
        <source>The runs and series could not be opened.</source>
        <translation>測定とデータ系列を開けませんでした。</translation>
    </message>
    <message>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>データ系列の X 値と Y 値の数が合わないため、対になっていない値を除きました。</translation>
    </message>
    <message>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>データ系列に Y 値のない X 値があるため、それらを除きました。</translation>
    </message>
    <message>
        <source>There was not enough memory for every value.</source>
        <translation>すべての値を読み込むにはメモリが足りませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 は Velmo のワークスペースファイルではありません。開いているワークスペースは変更していません。</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 は破損しています。読み取れた部分を開きました:</translation>
    </message>
    <message>
        <source>The file ends inside a record.</source>
        <translation>ファイルがレコードの途中で終わっています。</translation>
    </message>
    <message>
        <source>The file holds records of another format.</source>
        <translation>ファイルに別の形式のレコードがあります。</translation>
    </message>
    <message>
        <source>A run whose keys clash with others was left out.</source>
        <translation>他と識別番号が重なる測定を除きました。</translation>
    </message>
    <message>
        <source>A series whose keys clash with others was left out.</source>
        <translation>他と識別番号が重なるデータ系列を除きました。</translation>
    </message>
    <message>
        <source>A run could not be read completely.</source>
        <translation>測定を完全には読み込めませんでした。</translation>
    </message>
    <message>
        <source>A series could not be read completely.</source>
        <translation>データ系列を完全には読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>ファイルには %1 個を超えるウィンドウがあります。最初の %1 個だけを開きました。</translation>
    </message>
    <message>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>ファイルに、このバージョンの Velmo では開けない種類のウィンドウがあります。</translation>
    </message>
    <message>
        <source>A window could not be read completely.</source>
        <translation>ウィンドウを完全には読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 を開けませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3</source>
        <translation>%1 を読み込めませんでした: %2。%3</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <source>Part of the workspace could not be stored.</source>
        <translation>ワークスペースの一部を保存できませんでした。</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>%1 を保存しています...</translation>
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
        <translation>測定量を選択:</translation>
    </message>
    <message>
        <source>Wheel Radius</source>
        <translation>車輪の半径</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>実際の値</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>点 1:</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>点 2:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>23.8mm (緑)</translation>
    </message>
    <message>
        <source>31.8mm (Black)</source>
        <translation>31.8mm (黒)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校正済み</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>実際の値を入力してください</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>値が範囲外です</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>センサーの範囲:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Illegal values.</source>
        <translation>不正な値です。</translation>
    </message>
    <message>
        <source>The measured values cannot be the same.</source>
        <translation>2つの測定値を同じにはできません。</translation>
    </message>
    <message>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>このセンサーでは実際の値に負の数は使えません。</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>別の測定量を校正するため、センサーの校正を解除します。続けますか?</translation>
    </message>
</context>
<context>
    <name>CheckedPrint</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>印刷に失敗しました。</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>曲線近似</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>近似:</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線形</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多項式</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>べき乗</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>次数:</translation>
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
        <translation>曲線近似 - %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>プロットを選んでください。</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <source>Take a sample</source>
        <translation>サンプルを取る</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>sensor</source>
        <translation>センサー</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>ラジオボタン</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <source>To</source>
        <translation>～</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>1滴の体積</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>1滴の体積 (mL):</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>無効な入力</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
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
        <translation>ISE アンプ</translation>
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
        <translation>データロガーが新しい範囲を確認しませんでした。データロガーとの接続を確認して、もう一度範囲を選んでください。</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>反映されません: 数値を入力し、下限を上限より小さくしてください</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ゼロ点</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>なし</translation>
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
        <translation>フォーム</translation>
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
        <translation>計算関数</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>関数:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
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
        <translation>オンライン関数をリセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対値</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>逆余弦</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1) 引数はラジアン</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>逆正弦</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1) 引数はラジアン</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C) 引数はラジアン</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>ΔY</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 から最初のサンプル値を引いた値</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>包絡線 (下側)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>G1 の下側包絡線 (許容幅 A 個の値)</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>包絡線 (上側)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>G1 の上側包絡線 (許容幅 A 個の値)</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>フーリエ変換</translation>
    </message>
    <message>
        <source>District Fourier Transform of G1</source>
        <translation>G1 の離散フーリエ変換</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>G1 の周波数を計算 (1周期に最低 A 個)</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>積分</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * G1 * dt の和)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>運動エネルギー</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>1次式</translation>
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
        <translation>乗算</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>2次式 (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>逆数 (1/X)</translation>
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
        <translation>A * sin(B * G1 + C) 引数はラジアン</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>2乗 (X²)</translation>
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
        <translation>減算</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>正接</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C) 引数はラジアン</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>血圧</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>G1 から最高血圧、最低血圧、MAP、心拍数を計算</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>入力:</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>無効な入力</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>入力できるのは &apos;0&apos;-&apos;9&apos;、&apos;.&apos;、&apos;-&apos; です</translation>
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
        <translation>除算</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>下側包絡線</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>上側包絡線</translation>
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
        <translation>乗算</translation>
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
        <translation>減算</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>血圧</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>オンライン関数</translation>
    </message>
    <message>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>測定中はオンライン関数を追加できません。</translation>
    </message>
    <message>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>オンライン関数はすべての元データを入力から取ります。元データごとに入力を選んでください。</translation>
    </message>
    <message>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>この関数は測定中には計算できません。保存された測定に適用してください。</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>オンライン関数はすでに上限の 10 個を表示しています!</translation>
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
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>ネットワークエラーです。</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>解析エラー: XML-RPC の形式に合わない無効な応答です。</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <source>transport error: no http or https address for the service</source>
        <translation>通信エラー: サービスの http または https アドレスがありません</translation>
    </message>
    <message>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>無効なパラメーター: %1 型の値は送信できません</translation>
    </message>
    <message>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>無効なパラメーター: パラメーター %1 に XML で送れない文字が含まれています</translation>
    </message>
    <message>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>通信エラー: 応答が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>transport error: no answer within %1 ms</source>
        <translation>通信エラー: %1 ms 以内に応答がありません</translation>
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
        <translation>基本ツール</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>実験モード</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Sondrel Update</source>
        <translation>Sondrel の更新</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>メーター</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Video Analysis Window</source>
        <translation>ビデオ解析</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>グリッドに整列</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>曲線近似</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>計算関数</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>フォトゲート</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプルファイル</translation>
    </message>
    <message>
        <source>Login to Kelvora</source>
        <translation>Kelvora にログイン</translation>
    </message>
    <message>
        <source>Upload to Kelvora</source>
        <translation>Kelvora にアップロード</translation>
    </message>
    <message>
        <source>Stop uploading to Kelvora</source>
        <translation>Kelvora へのアップロードを停止</translation>
    </message>
    <message>
        <source>Online Upload to Kelvora</source>
        <translation>Kelvora へ同時アップロード</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>データロガーが測定中です。停止しますか?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>ビデオの追跡中です。</translation>
    </message>
    <message>
        <source>Velmo is already running.</source>
        <translation>Velmo はすでに起動しています。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>ファームウェアイメージ (*.bin *.img);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>データロガーのファームウェアは %1.%2 です。ファームウェア %3.%4 を書き込みますか?
更新が終わるまでデータロガーを接続したままにしてください。</translation>
    </message>
    <message>
        <source>Download incomplete</source>
        <translation>ダウンロードが不完全です</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存に失敗しました</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>変更は Velmo の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>言語の選択を保存できませんでした。</translation>
    </message>
    <message>
        <source>Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo.</source>
        <translation>Velmo は保存を試み続けます。言語が保存されると、Velmo の再起動後に有効になります。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>測定</translation>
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
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>無効なオペランド</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>不明な演算子</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>不明な関数</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>括弧がありません</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>括弧が閉じていません</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>オペランドがありません</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>オペランドがありません</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>演算子がありません</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>関数のオペランドがありません</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>関数の括弧がありません</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>階乗のオペランドが無効です</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>平方根のオペランドが無効です</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>ln のオペランドが無効です</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>log のオペランドが無効です</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>逆数のオペランドが無効です</translation>
    </message>
    <message>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>数値ではありません</translation>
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
        <translation>ノット</translation>
    </message>
    <message>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173ノット</translation>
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
        <translation>空き</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>電圧 ±25</translation>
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
        <translation>電圧 ±10</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>電圧 ±1</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>回転</translation>
    </message>
    <message>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>運動時心拍数</translation>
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
        <translation>ISE アンプ</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>ISE アンプ</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>ISE アンプ</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>静電気</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>静電気</translation>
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
        <translation>静電気</translation>
    </message>
    <message>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>溶存酸素</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>溶存酸素</translation>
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
        <translation>溶存酸素センサーの温度</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>溶存酸素センサーの温度</translation>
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
        <translation>導電率 </translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>導電率</translation>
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
        <translation>導電率センサーの温度</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>導電率センサーの温度</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>Sensors List</comment>
        <translation>心電図</translation>
    </message>
    <message>
        <source>EKG</source>
        <comment>sensors List</comment>
        <translation>心電図</translation>
    </message>
    <message>
        <source>0 - 3V</source>
        <comment>sensors List</comment>
        <translation>0 - 3V</translation>
    </message>
    <message>
        <source>Accelerometer X axis </source>
        <comment>Sensors List</comment>
        <translation>加速度センサー X軸 </translation>
    </message>
    <message>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>加速度センサー X軸</translation>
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
        <translation>加速度センサー Y軸 </translation>
    </message>
    <message>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>加速度センサー Y軸</translation>
    </message>
    <message>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>加速度センサー Z軸 </translation>
    </message>
    <message>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>加速度センサー Z軸</translation>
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
        <translation>湿度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>湿度</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>温度</translation>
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
        <translation>塩分 </translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>塩分</translation>
    </message>
    <message>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>塩分センサーの温度</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>塩分センサーの温度</translation>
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
        <translation>エタノール </translation>
    </message>
    <message>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>エタノール</translation>
    </message>
    <message>
        <source>0 - 4%</source>
        <comment>sensors List</comment>
        <translation>0 - 4%</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>Sensors List</comment>
        <translation>エタノールセンサーの温度</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>エタノールセンサーの温度</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>2軸磁場</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>2軸磁場 X</translation>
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
        <translation>2軸磁場 Y</translation>
    </message>
    <message>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>3軸磁場</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>3軸磁場 X</translation>
    </message>
    <message>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>3軸磁場 Y</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>3軸磁場 Z</translation>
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
        <translation>CSV ファイル</translation>
    </message>
    <message>
        <source>Velmo Files</source>
        <translation>Velmo ファイル</translation>
    </message>
    <message>
        <source>Save CSV File</source>
        <translation>CSV ファイルを保存</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>ビデオを開く</translation>
    </message>
    <message>
        <source>video Files</source>
        <translation>ビデオファイル</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>Velmo files</source>
        <translation>Velmo ファイル</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>pvw Files</source>
        <translation>pvw ファイル</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>範囲指定</translation>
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
        <translation>平均:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>中央値:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>標準偏差:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>合計:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>面積:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>サンプル数:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>レート:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>統計 - %1</translation>
    </message>
    <message>
        <source>%1 (population: divided by n)</source>
        <translation>%1 (母集団: n で割る)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>サンプル/秒</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>タイミングウィザード: ステップ 1/2 - 測定量</translation>
    </message>
    <message>
        <source>What do you want to messure?</source>
        <translation>何を測定しますか?</translation>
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
        <translation>1つのゲートで</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>ゲート間</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>振り子 (ゲート1つ)</translation>
    </message>
    <message>
        <source>Collission (two gates)</source>
        <translation>衝突 (ゲート2つ)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>タイミングウィザード: ステップ 2/2 - 方法</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>適切なプロットがありません!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>トリガー設定</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>サンプリングの開始を遅らせる:</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>次の条件でサンプリングを開始:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>レベルを上回る</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>レベルを下回る</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>ミリ秒</translation>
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
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>The connection to Kelvora has been closed.</source>
        <translation>Kelvora との接続を閉じました。</translation>
    </message>
    <message>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>Kelvora サービスのアドレスが設定されていないため、共有はオフです。</translation>
    </message>
    <message>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>Kelvora へのアップロード中です。終わってから再度ログインしてください。</translation>
    </message>
    <message>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>ユーザー名に Kelvora へ送信できない文字 (制御文字など) が含まれています。その文字を除いてユーザー名を入力し直してください。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>パスワードに Kelvora へ送信できない文字 (制御文字など) が含まれています。その文字を除いてパスワードを入力し直してください。</translation>
    </message>
    <message>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora からログインへの応答が想定と異なります (%1: %2)。</translation>
    </message>
    <message>
        <source>There are no series to upload.</source>
        <translation>アップロードするデータ系列がありません。</translation>
    </message>
    <message>
        <source>At most %1 series can be uploaded together.</source>
        <translation>一度にアップロードできるデータ系列は %1 個までです。</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>対応していないサンプリングレート</translation>
    </message>
    <message>
        <source>A series to upload no longer exists.</source>
        <translation>アップロードするデータ系列がもうありません。</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>対応していないセンサー</translation>
    </message>
    <message>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora が新しい実験の番号を返しませんでした。</translation>
    </message>
    <message>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora がサンプルに対して結果コード以外の応答を返しました。</translation>
    </message>
    <message>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora がサンプルを受け付けませんでした (エラー %1)。</translation>
    </message>
    <message>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora が実験の終了に対して結果コード以外の応答を返しました。</translation>
    </message>
    <message>
        <source>Kelvora could not be reached: %1</source>
        <translation>Kelvora に接続できませんでした: %1</translation>
    </message>
    <message>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora が障害を報告しました (%1: %2)。</translation>
    </message>
    <message>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora がエラー %1 を報告しました。</translation>
    </message>
    <message>
        <source>The upload was not started: %1</source>
        <translation>アップロードは開始されませんでした: %1</translation>
    </message>
    <message>
        <source>The upload was stopped: %1</source>
        <translation>アップロードを中止しました: %1</translation>
    </message>
    <message>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora はアップロードの終了を確認しませんでした: %1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Uploading to Kelvora in progress: </source>
        <translation>Kelvora へアップロード中: </translation>
    </message>
    <message>
        <source>Upload to Kelvora completed.</source>
        <translation>Kelvora へのアップロードが完了しました。</translation>
    </message>
    <message>
        <source>Uploading to Kelvora stopped.</source>
        <translation>Kelvora へのアップロードを停止しました。</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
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
        <translation>ファームウェアのバージョン: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>ブートローダーのバージョン: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>メモ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
</TS>
