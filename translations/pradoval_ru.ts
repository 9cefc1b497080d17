<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AverageDialog</name>
    <message>
        <location filename="../forms/AverageDialog.ui" line="8"/>
        <source>Averaging</source>
        <translation>Усреднение</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="14"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="18"/>
        <source>Minimal</source>
        <translation>Минимальное</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="19"/>
        <source>Low</source>
        <translation>Слабое</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="20"/>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="21"/>
        <source>High</source>
        <translation>Сильное</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="25"/>
        <source>Points per side:</source>
        <translation>Точек с каждой стороны:</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="32"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="33"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../analysis/AverageDialog.cpp" line="46"/>
        <source>Averaging - %1</source>
        <translation>Усреднение - %1</translation>
    </message>
    <message>
        <location filename="../analysis/AverageDialog.cpp" line="48"/>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../analysis/AverageDialog.cpp" line="51"/>
        <source>Custom  (%1 - %2)</source>
        <translation>Своё  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <location filename="../forms/CAddAnnotationDialog.ui" line="13"/>
        <source>Annotation</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location filename="../forms/CAddAnnotationDialog.ui" line="34"/>
        <source>Annotation Text</source>
        <translation>Текст примечания</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <location filename="../forms/CCalculator.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="82"/>
        <location filename="../views/Calculator.cpp" line="51"/>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="99"/>
        <location filename="../views/Calculator.cpp" line="52"/>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="127"/>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="152"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="177"/>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="202"/>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="227"/>
        <source>int</source>
        <translation>int</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="252"/>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="277"/>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="302"/>
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="327"/>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="346"/>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="365"/>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="384"/>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="409"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="434"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="459"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="484"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="509"/>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="528"/>
        <source>arcSin</source>
        <translation>arcSin</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="547"/>
        <source>arcCos</source>
        <translation>arcCos</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="566"/>
        <source>arcTan</source>
        <translation>arcTan</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="591"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="616"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="641"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="666"/>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="691"/>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="710"/>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="729"/>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="748"/>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="773"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="798"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="823"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="848"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="873"/>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="892"/>
        <source>arcSinh</source>
        <translation>arcSinh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="911"/>
        <source>arcCosh</source>
        <translation>arcCosh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="930"/>
        <source>arcTanh</source>
        <translation>arcTanh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="943"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="968"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="993"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="1018"/>
        <location filename="../views/Calculator.cpp" line="42"/>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <location filename="../views/Calculator.cpp" line="30"/>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <location filename="../shell/ConnectionButton.cpp" line="31"/>
        <source>Connection Center</source>
        <translation>Центр подключений</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="53"/>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>Регистраторы Bluetooth недоступны: служба Bluetooth не запущена.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="55"/>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>Нет адаптера Bluetooth: подключите адаптер, чтобы связаться с регистраторами Bluetooth.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="57"/>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>Адаптер Bluetooth выключен: включите Bluetooth, чтобы связаться с сопряжёнными регистраторами.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="59"/>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>Ни один регистратор не сопряжён по Bluetooth: выполните сопряжение в настройках Bluetooth системы.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="64"/>
        <source>Paired over Bluetooth: %1</source>
        <translation>Сопряжено по Bluetooth: %1</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="120"/>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="120"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>CCordaxManager</name>
    <message>
        <location filename="../loggers/cordax/CordaxManager.cpp" line="29"/>
        <source>TESKLink</source>
        <translation>TESKLink</translation>
    </message>
</context>
<context>
    <name>CCordaxProtocol</name>
    <message>
        <location filename="../loggers/cordax/CordaxProtocol.cpp" line="23"/>
        <source>TESKLink</source>
        <translation>TESKLink</translation>
    </message>
</context>
<context>
    <name>CDataManager</name>
    <message>
        <location filename="../core/DataManager.cpp" line="450"/>
        <source>crop of </source>
        <translation>фрагмент </translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="162"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="163"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="166"/>
        <source>Velocity</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="167"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="170"/>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="171"/>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="376"/>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>Показания %1 (вход %2) выходят за диапазон датчика: их нельзя пересчитать, и пока они там остаются, для этого датчика ничего не записывается.</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="397"/>
        <source>Readings out of range</source>
        <translation>Показания вне диапазона</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="398"/>
        <source>Check the sensor and its connection.</source>
        <translation>Проверьте датчик и его подключение.</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="489"/>
        <source>Input %1</source>
        <translation>Вход %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="70"/>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Регистратор отключён. Убедитесь, что он включён и находится в зоне связи. Данные опыта сохранены в памяти регистратора, позже их можно получить командой «Считать».</translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="36"/>
        <source>No samples had arrived.</source>
        <translation>Ни одного измерения не поступило.</translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="50"/>
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>Сохранено измерений в «%1»: %n.</numerusform>
            <numerusform>Сохранено измерений в «%1»: %n.</numerusform>
            <numerusform>Сохранено измерений в «%1»: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="52"/>
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>Сохранено измерений в «%1»: до %n.</numerusform>
            <numerusform>Сохранено измерений в «%1»: до %n.</numerusform>
            <numerusform>Сохранено измерений в «%1»: до %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="55"/>
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>Сохранено измерений в «%1»: %n из %2.</numerusform>
            <numerusform>Сохранено измерений в «%1»: %n из %2.</numerusform>
            <numerusform>Сохранено измерений в «%1»: %n из %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="57"/>
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>Сохранено измерений в «%1»: до %n из %2.</numerusform>
            <numerusform>Сохранено измерений в «%1»: до %n из %2.</numerusform>
            <numerusform>Сохранено измерений в «%1»: до %n из %2.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="81"/>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>Считывание не завершено: часть данных пришла не полностью.</translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="84"/>
        <source>Missing samples: %1.</source>
        <translation>Недостающие измерения: %1.</translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="87"/>
        <source>The logger still holds the run. Download it again?</source>
        <translation>Опыт всё ещё хранится в памяти регистратора. Считать его ещё раз?</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="84"/>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>Регистратор на порту %1 не ответил на команду остановить опыт, поэтому Velmo отключил его.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="89"/>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>Проверьте, что регистратор включён и кабель подключён, затем выберите «Подключить» в меню «Регистратор».</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="96"/>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>Регистратор на порту %1 был отключён во время опыта.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="97"/>
        <source>Plug the logger in again to go on.</source>
        <translation>Чтобы продолжить, снова подключите регистратор.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="108"/>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>Регистратор на порту %1 перестал передавать данные до конца опыта, поэтому Velmo завершил опыт.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="110"/>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>Перед следующим опытом проверьте, что регистратор включён и кабель подключён.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="237"/>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Обновление выполнено.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="239"/>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="239"/>
        <source>Update successful.</source>
        <translation>Обновление выполнено.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="248"/>
        <source>Firmware update.</source>
        <translation>Обновление прошивки.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="249"/>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>При обновлении произошла ошибка. Для сброса удерживайте кнопку питания, пока индикатор не загорится красным. Затем отпустите её и повторите обновление.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="14"/>
        <source>Sampling Mode</source>
        <translation>Режим измерений</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="113"/>
        <source>Auto Sampling</source>
        <translation>Автоматические измерения</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="136"/>
        <source>Event Based Time Measuring</source>
        <translation>Измерение времени по событиям</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="289"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="296"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="145"/>
        <source>Measurement</source>
        <translation>Величина</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="146"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="147"/>
        <source>Velocity</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="148"/>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="158"/>
        <source>Method</source>
        <translation>Способ</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="160"/>
        <source>At one gate</source>
        <translation>Одни ворота</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="162"/>
        <source>Between gates</source>
        <translation>Между воротами</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="164"/>
        <source>Pendulum (one gate)</source>
        <translation>Маятник (одни ворота)</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="210"/>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="210"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="212"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="289"/>
        <source>Paramter cannot be negative.</source>
        <translation>Значение не может быть отрицательным.</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="24"/>
        <source>not an http or https address</source>
        <translation>адрес не http и не https</translation>
    </message>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="53"/>
        <source>redirected to an address that is not allowed</source>
        <translation>перенаправлено на недопустимый адрес</translation>
    </message>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="59"/>
        <location filename="../sharing/FileDownLoader.cpp" line="98"/>
        <source>larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="64"/>
        <source>no answer within the time-out</source>
        <translation>нет ответа за отведённое время</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="83"/>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="97"/>
        <source> Auto Detection</source>
        <translation> Автоопределение</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="102"/>
        <location filename="../setup/FullSetupWindow.cpp" line="194"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="229"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="234"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="239"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="244"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="249"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Measurements</source>
        <translation>Величины</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="254"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="259"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Plot</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="264"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Scale</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="269"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Current Reading</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="274"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Trigger</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="279"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="308"/>
        <source>Sampling</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="338"/>
        <source>Manual Values</source>
        <translation>Ручной ввод</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="351"/>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="381"/>
        <source>X Axis Title</source>
        <translation>Название оси X</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="404"/>
        <source>Samples</source>
        <translation>Число измерений</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="434"/>
        <source>Set Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="451"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="498"/>
        <source>X Axis</source>
        <translation>Ось X</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="541"/>
        <location filename="../setup/FullSetupWindow.cpp" line="102"/>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Кратко</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="89"/>
        <source>Full Setup</source>
        <translation>Полная настройка</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="195"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="286"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="286"/>
        <source>Sample</source>
        <translation>№ измерения</translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="17"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="19"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="21"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="25"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="44"/>
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>%1 секунды</numerusform>
            <numerusform>%1 секунды</numerusform>
            <numerusform>%1 секунды</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../setup/ExperimentLength.cpp" line="69"/>
        <source>%1 %2</source>
        <comment>a length in two parts: the larger unit, then the next (&quot;1 minute 40 seconds&quot;)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="87"/>
        <source>Too few samples.</source>
        <translation>Слишком мало измерений.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="90"/>
        <source>Invalid values.</source>
        <translation>Недопустимые значения.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="93"/>
        <location filename="../analysis/FunctionResults.cpp" line="105"/>
        <source>Invalid values</source>
        <translation>Недопустимые значения</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="96"/>
        <source>Out of range.</source>
        <translation>Вне диапазона.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="99"/>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>Арккосинус определён на [-1 , 1]</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="102"/>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>Арксинус определён на [-1 , 1]</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="108"/>
        <source>Power Curve</source>
        <translation>Степенная функция</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="109"/>
        <source>The data must be greater and not equal to zero</source>
        <translation>Значения должны быть больше нуля</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="112"/>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Экспоненциальная аппроксимация определена на (0 , ∞) </translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="115"/>
        <source>Values must be greater than 0</source>
        <translation>Значения должны быть больше 0</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="118"/>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>Эти измерения не определяют кривую: выберите меньшую степень или больший участок.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="121"/>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>Эти измерения введены вручную, без интервала между измерениями, поэтому у них нет спектра частот.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="124"/>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <location filename="../analysis/DerivativeIntegral.cpp" line="146"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location filename="../analysis/DerivativeIntegral.cpp" line="146"/>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <location filename="../analysis/DerivativeIntegral.cpp" line="146"/>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <location filename="../analysis/DerivativeIntegral.cpp" line="147"/>
        <location filename="../analysis/DerivativeIntegral.cpp" line="225"/>
        <location filename="../analysis/PhotogateTiming.cpp" line="128"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../analysis/DerivativeIntegral.cpp" line="224"/>
        <source>Integral</source>
        <translation>Интеграл</translation>
    </message>
    <message>
        <location filename="../analysis/SeriesAverager.cpp" line="85"/>
        <source>Avg</source>
        <translation>Сред</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="55"/>
        <source>Blood Pressure</source>
        <translation>Кровяное давление</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="61"/>
        <source>Improper blood pressure measurement.</source>
        <translation>Неверное измерение давления.</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="182"/>
        <source>Systolic Pressure</source>
        <translation>Систолическое давление</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="184"/>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="187"/>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="190"/>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="185"/>
        <source>Diastolic Pressure</source>
        <translation>Диастолическое давление</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="188"/>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>СрАД (среднее артериальное давление)</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="191"/>
        <source>Pulse:</source>
        <translation>Пульс:</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="193"/>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="324"/>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="326"/>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Многочлен(%1)(%2)</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="328"/>
        <source>Power-Curve(%1)</source>
        <translation>Степенная(%1)</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="330"/>
        <source>Exponential-Curve</source>
        <translation>Экспонента</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="387"/>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="387"/>
        <source>RI =</source>
        <translation>RI =</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsFourier.cpp" line="124"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsFourier.cpp" line="124"/>
        <location filename="../analysis/FunctionsFourier.cpp" line="126"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsFourier.cpp" line="124"/>
        <source>for</source>
        <translation>для</translation>
    </message>
    <message>
        <location filename="../analysis/PhotogateTiming.cpp" line="102"/>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Проверьте, соответствуют ли показанные данные выбранной величине и/или способу</translation>
    </message>
    <message>
        <location filename="../analysis/PhotogateTiming.cpp" line="103"/>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>Ворота были перекрыты и открыты за нулевое время: значение вычислить нельзя. Проверьте, с какой частотой измерялись данные.</translation>
    </message>
    <message>
        <location filename="../analysis/PhotogateTiming.cpp" line="129"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../analysis/PhotogateTiming.cpp" line="130"/>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsStatistics.cpp" line="25"/>
        <source>%1 (%2)</source>
        <extracomment>A series named with its run: &quot;Voltage (Run 2)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CGraphProperties</name>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="18"/>
        <location filename="../graph/GraphProperties.cpp" line="134"/>
        <location filename="../graph/GraphProperties.cpp" line="145"/>
        <location filename="../graph/GraphProperties.cpp" line="153"/>
        <source>Graph Properties</source>
        <translation>Свойства графика</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="31"/>
        <source>Plot</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="45"/>
        <source>Auto scale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="61"/>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="72"/>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="99"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="115"/>
        <source>Plot Style</source>
        <translation>Вид кривой</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="123"/>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="76"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="76"/>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="76"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="76"/>
        <source>micro</source>
        <translation>микро</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="134"/>
        <source>The minimum is not a number.</source>
        <translation>Минимум не является числом.</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="145"/>
        <source>The maximum is not a number.</source>
        <translation>Максимум не является числом.</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="153"/>
        <source>The minimum must be below the maximum.</source>
        <translation>Минимум должен быть меньше максимума.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <location filename="../graph/GraphAnnotations.cpp" line="139"/>
        <location filename="../graph/GraphExporter.cpp" line="89"/>
        <location filename="../graph/GraphExporter.cpp" line="130"/>
        <location filename="../graph/GraphWindow.cpp" line="176"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../graph/GraphAnnotations.cpp" line="139"/>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Удалить это примечание?</translation>
    </message>
    <message>
        <location filename="../graph/GraphAxes.cpp" line="229"/>
        <location filename="../graph/GraphExporter.cpp" line="87"/>
        <location filename="../graph/GraphPainter.cpp" line="157"/>
        <location filename="../graph/GraphScaleChoosers.cpp" line="49"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../graph/GraphAxes.cpp" line="229"/>
        <location filename="../graph/GraphReadouts.cpp" line="163"/>
        <location filename="../graph/GraphReadouts.cpp" line="223"/>
        <location filename="../graph/GraphReadouts.cpp" line="242"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../graph/GraphAxes.cpp" line="230"/>
        <location filename="../graph/GraphExporter.cpp" line="87"/>
        <location filename="../graph/GraphPainter.cpp" line="157"/>
        <location filename="../graph/GraphScaleChoosers.cpp" line="49"/>
        <source>Samples</source>
        <translation>№ измерения</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="89"/>
        <source>Saving file failed.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="104"/>
        <source>Exporting the graph ...</source>
        <translation>Экспорт графика ...</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="104"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="130"/>
        <source>Cannot launch spreadsheet.</source>
        <translation>Не удаётся запустить электронную таблицу.</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="149"/>
        <location filename="../graph/GraphToolBar.cpp" line="65"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../graph/GraphWindow.cpp" line="176"/>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Удалить эту кривую?</translation>
    </message>
    <message>
        <location filename="../graph/GraphReadouts.cpp" line="151"/>
        <source> Slope = </source>
        <translation> Наклон = </translation>
    </message>
    <message>
        <location filename="../graph/GraphReadouts.cpp" line="223"/>
        <source>Area = </source>
        <translation>Площадь = </translation>
    </message>
    <message>
        <location filename="../graph/GraphReadouts.cpp" line="237"/>
        <source> dx=</source>
        <translation> dx=</translation>
    </message>
    <message>
        <location filename="../graph/GraphReadouts.cpp" line="237"/>
        <source> dy=</source>
        <translation> dy=</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="51"/>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="52"/>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="53"/>
        <source>Pan</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="54"/>
        <source>Autoscale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="55"/>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="56"/>
        <source>Second Cursor</source>
        <translation>Второй курсор</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="57"/>
        <source>Add Annotation</source>
        <translation>Добавить примечание</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="58"/>
        <source>Move Annotation</source>
        <translation>Переместить примечание</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="59"/>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="60"/>
        <source>Copy Graph</source>
        <translation>Копировать график</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="61"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="62"/>
        <source>Predict</source>
        <translation>Прогноз</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="63"/>
        <source>Add Prediction</source>
        <translation>Добавить прогноз</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="64"/>
        <source>Erase Prediction</source>
        <translation>Стереть прогноз</translation>
    </message>
    <message>
        <location filename="../graph/GraphWindow.cpp" line="39"/>
        <source>Graph</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <location filename="../forms/CHistoryWindow.ui" line="17"/>
        <location filename="../shell/HistoryWindow.cpp" line="88"/>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../shell/HistoryWindow.cpp" line="591"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../shell/HistoryWindow.cpp" line="591"/>
        <source>Are you sure you want to delete this data?</source>
        <translation>Удалить эти данные?</translation>
    </message>
</context>
<context>
    <name>CLogicManager</name>
    <message>
        <location filename="../loggers/LogicManager.cpp" line="231"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManager.cpp" line="231"/>
        <source>Trying to connect...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManager.cpp" line="293"/>
        <source>TESKLink</source>
        <translation>TESKLink</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManager.cpp" line="297"/>
        <source>Sondrel (USB)</source>
        <translation>Sondrel (USB)</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="123"/>
        <source>Connect the logger by USB before updating its firmware.</source>
        <translation>Перед обновлением прошивки подключите регистратор через USB.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="126"/>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>Прошивку можно обновить только через USB. Подключите регистратор через USB и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="129"/>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>Регистратор занят. Остановите опыт и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="132"/>
        <source>The firmware file cannot be read.</source>
        <translation>Не удаётся прочитать файл прошивки.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="135"/>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>Этот файл прошивки не предназначен для этой модели регистратора.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="138"/>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <location filename="../setup/ManualXValueDialog.cpp" line="27"/>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>Величина:</translation>
    </message>
    <message>
        <location filename="../setup/ManualXValueDialog.cpp" line="28"/>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>— введите следующее значение</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <location filename="../forms/CMetersWindow.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../views/MetersWindow.cpp" line="50"/>
        <source>Meters</source>
        <translation>Приборы</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="17"/>
        <source>Current Setup Summary</source>
        <translation>Текущие настройки</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="134"/>
        <source>Sampling rate:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="141"/>
        <source>&amp;Rate</source>
        <translation>&amp;Частота</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="153"/>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="160"/>
        <source>&amp;Duration</source>
        <translation>&amp;Длительность</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="212"/>
        <source>Full Setup &gt;&gt;</source>
        <translation>Полная настройка &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <location filename="../sensors/SensorInfo.cpp" line="289"/>
        <location filename="sensor_catalogue_texts.h" line="396"/>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>Усилитель ИСЭ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="6"/>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Пусто</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="7"/>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Напряжение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="8"/>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="9"/>
        <source>±25V</source>
        <comment>Sensors List</comment>
        <translation>±25V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="10"/>
        <source>0 - 5V</source>
        <comment>Sensors List</comment>
        <translation>0 - 5V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="11"/>
        <source>±2.5V</source>
        <comment>Sensors List</comment>
        <translation>±2.5V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="12"/>
        <source>±50mV</source>
        <comment>Sensors List</comment>
        <translation>±50mV</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="13"/>
        <source>Light</source>
        <comment>Sensors List</comment>
        <translation>Освещённость</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="14"/>
        <source>lx</source>
        <comment>Sensors List</comment>
        <translation>lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="15"/>
        <source>0 - 130klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 130klx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="16"/>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="17"/>
        <source>0 - 190W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 190W/m²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="18"/>
        <source>0 - 6.6lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.6lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="19"/>
        <source>0 - 0.01W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.01W/m²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="20"/>
        <source>Microphone</source>
        <comment>Sensors List</comment>
        <translation>Микрофон</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="21"/>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Ускорение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="22"/>
        <source>g</source>
        <comment>Sensors List</comment>
        <translation>g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="23"/>
        <source>±5g</source>
        <comment>Sensors List</comment>
        <translation>±5g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="24"/>
        <source>m/s²</source>
        <comment>Sensors List</comment>
        <translation>m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="25"/>
        <source>±50m/s²</source>
        <comment>Sensors List</comment>
        <translation>±50m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="26"/>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="27"/>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Сила тока</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="28"/>
        <source>A</source>
        <comment>Sensors List</comment>
        <translation>A</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="29"/>
        <source>±250mA</source>
        <comment>Sensors List</comment>
        <translation>±250mA</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="30"/>
        <source>±2.5A</source>
        <comment>Sensors List</comment>
        <translation>±2.5A</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="31"/>
        <source>0 - 20mA</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mA</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="32"/>
        <source>pH</source>
        <comment>Sensors List</comment>
        <translation>pH</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="33"/>
        <source>0 - 14pH</source>
        <comment>Sensors List</comment>
        <translation>0 - 14pH</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="34"/>
        <source>Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="35"/>
        <source>°C</source>
        <comment>Sensors List</comment>
        <translation>°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="36"/>
        <source>-25 - 125°C</source>
        <comment>Sensors List</comment>
        <translation>-25 - 125°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="37"/>
        <source>°F</source>
        <comment>Sensors List</comment>
        <translation>°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="38"/>
        <source>-13 - 257°F</source>
        <comment>Sensors List</comment>
        <translation>-13 - 257°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="39"/>
        <source>-40 - 140°C</source>
        <comment>Sensors List</comment>
        <translation>-40 - 140°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="40"/>
        <source>-40 - 284°F</source>
        <comment>Sensors List</comment>
        <translation>-40 - 284°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="41"/>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="42"/>
        <source>-5 - 110°C</source>
        <comment>Sensors List</comment>
        <translation>-5 - 110°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="43"/>
        <source>23 - 230°F</source>
        <comment>Sensors List</comment>
        <translation>23 - 230°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="44"/>
        <source>-200 - 400°C</source>
        <comment>Sensors List</comment>
        <translation>-200 - 400°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="45"/>
        <source>-328 - 752°F</source>
        <comment>Sensors List</comment>
        <translation>-328 - 752°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="46"/>
        <source>0 - 750°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 750°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="47"/>
        <source>32 - 1382°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 1382°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="48"/>
        <source>0 - 1200°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 1200°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="49"/>
        <source>32 - 2192°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 2192°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="50"/>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Пульс (нагрузка)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="51"/>
        <source>bpm</source>
        <comment>Sensors List</comment>
        <translation>bpm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="52"/>
        <source>0 - 200bpm</source>
        <comment>Sensors List</comment>
        <translation>0 - 200bpm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="53"/>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Расход</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="54"/>
        <source>m/s</source>
        <comment>Sensors List</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="55"/>
        <source>0 - 4m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 4m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="56"/>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Давление</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="57"/>
        <source>bar</source>
        <comment>Sensors List</comment>
        <translation>bar</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="58"/>
        <source>150 - 1150mbar</source>
        <comment>Sensors List</comment>
        <translation>150 - 1150mbar</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="59"/>
        <source>atm</source>
        <comment>Sensors List</comment>
        <translation>atm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="60"/>
        <source>0.148 - 1.135atm</source>
        <comment>Sensors List</comment>
        <translation>0.148 - 1.135atm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="61"/>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="62"/>
        <source>15 - 115kPa</source>
        <comment>Sensors List</comment>
        <translation>15 - 115kPa</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="63"/>
        <source>ECG/EKG</source>
        <comment>Sensors List</comment>
        <translation>ЭКГ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="64"/>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="65"/>
        <source>m</source>
        <comment>Sensors List</comment>
        <translation>m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="66"/>
        <source>0.2 - 10m</source>
        <comment>Sensors List</comment>
        <translation>0.2 - 10m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="67"/>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Скорость (от датчика)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="68"/>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="69"/>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Ускорение (от датчика)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="70"/>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="71"/>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Скорость (к датчику)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="72"/>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Ускорение (к датчику)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="73"/>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Влажность 5%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="74"/>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Влажность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="75"/>
        <source>%</source>
        <comment>Sensors List</comment>
        <translation>%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="76"/>
        <source>0 - 100%</source>
        <comment>Sensors List</comment>
        <translation>0 - 100%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="77"/>
        <source>EEG</source>
        <comment>Sensors List</comment>
        <translation>ЭЭГ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="78"/>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Кислород DO2</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="79"/>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Пульс</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="80"/>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Электропроводность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="81"/>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="82"/>
        <source>0 - 20mS</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mS</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="83"/>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Спирометр</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="84"/>
        <source>L/min</source>
        <comment>Sensors List</comment>
        <translation>L/min</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="85"/>
        <source>±315L/min</source>
        <comment>Sensors List</comment>
        <translation>±315L/min</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="86"/>
        <source>L/sec</source>
        <comment>Sensors List</comment>
        <translation>L/sec</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="87"/>
        <source>±5.25L/sec</source>
        <comment>Sensors List</comment>
        <translation>±5.25L/sec</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="88"/>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>Счётчик Гейгера</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="89"/>
        <source>Bq</source>
        <comment>Sensors List</comment>
        <translation>Bq</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="90"/>
        <source>0 - 1023Bq</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023Bq</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="91"/>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Счётчик капель</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="92"/>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Объём</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="93"/>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="94"/>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * Объём капли</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="95"/>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="96"/>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="97"/>
        <source>0 - 200km/h</source>
        <comment>Sensors List</comment>
        <translation>0 - 200km/h</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="103"/>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Направление ветра</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="104"/>
        <source>deg</source>
        <comment>Sensors List</comment>
        <translation>deg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="105"/>
        <source>0 - 360deg</source>
        <comment>Sensors List</comment>
        <translation>0 - 360deg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="106"/>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Умный блок</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="107"/>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="108"/>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="109"/>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>без ограничения</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="110"/>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="111"/>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Колориметр</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="112"/>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="113"/>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Сила</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="114"/>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Сила, растяжение - плюс</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="115"/>
        <source>N</source>
        <comment>Sensors List</comment>
        <translation>N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="116"/>
        <source>±10N</source>
        <comment>Sensors List</comment>
        <translation>±10N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="117"/>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Сила, сжатие - плюс</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="118"/>
        <source>kg</source>
        <comment>Sensors List</comment>
        <translation>kg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="119"/>
        <source>0 - 1.02kg</source>
        <comment>Sensors List</comment>
        <translation>0 - 1.02kg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="121"/>
        <source>0 - 1020g</source>
        <comment>Sensors List</comment>
        <translation>0 - 1020g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="122"/>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="123"/>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="124"/>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="125"/>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="126"/>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gauss</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="127"/>
        <source>±100gauss</source>
        <comment>Sensors List</comment>
        <translation>±100gauss</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="128"/>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Влажность 2%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="129"/>
        <source>0 - 700kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 700kPa</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="130"/>
        <source>0 - 7000mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 7000mbar</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="131"/>
        <source>0 - 6.9atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.9atm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="132"/>
        <source>±50N</source>
        <comment>Sensors List</comment>
        <translation>±50N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="133"/>
        <source>0 - 5.1kg</source>
        <comment>Sensors List</comment>
        <translation>0 - 5.1kg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="134"/>
        <source>0 - 5100g</source>
        <comment>Sensors List</comment>
        <translation>0 - 5100g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="135"/>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="136"/>
        <source>±2gauss</source>
        <comment>Sensors List</comment>
        <translation>±2gauss</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="137"/>
        <source>0 - 300lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 300lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="138"/>
        <source>0 - 0.44W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.44W/m²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="139"/>
        <source>g/L</source>
        <comment>Sensors List</comment>
        <translation>g/L</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="140"/>
        <source>0 - 14mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 14mg/L</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="141"/>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Кислород O2</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="142"/>
        <source>0 - 12.5mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 12.5mg/L</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="143"/>
        <source>0 - 25%</source>
        <comment>Sensors List</comment>
        <translation>0 - 25%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="144"/>
        <source>Rain</source>
        <comment>Sensors List</comment>
        <translation>Осадки</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="145"/>
        <source>mm</source>
        <comment>Sensors List</comment>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="146"/>
        <source>0 - 204mm</source>
        <comment>Sensors List</comment>
        <translation>0 - 204mm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="147"/>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Вращение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="148"/>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Угол</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="149"/>
        <source>0-360°</source>
        <comment>Sensors List</comment>
        <translation>0-360°</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="150"/>
        <source>rad</source>
        <comment>Sensors List</comment>
        <translation>rad</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="151"/>
        <source>0 - 6.28rad</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.28rad</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="152"/>
        <source>±1000m</source>
        <comment>Sensors List</comment>
        <translation>±1000m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="153"/>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Угловая скорость</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="154"/>
        <source>rad/s</source>
        <comment>Sensors List</comment>
        <translation>rad/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="155"/>
        <source>±1000rad/s</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="156"/>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Угловое ускорение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="157"/>
        <source>rad/s²</source>
        <comment>Sensors List</comment>
        <translation>rad/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="158"/>
        <source>±1000rad/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="159"/>
        <source>±1000m/s</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="160"/>
        <source>±1000m/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="161"/>
        <source>0 - 10kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 10kPa</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="162"/>
        <source>0 - 100mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 100mbar</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="163"/>
        <source>0 - 0.1atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1atm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="164"/>
        <source>cm H2O</source>
        <comment>Sensors List</comment>
        <translation>cm H2O</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="165"/>
        <source>0 - 100cm</source>
        <comment>Sensors List</comment>
        <translation>0 - 100cm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="166"/>
        <source>L</source>
        <comment>Sensors List</comment>
        <translation>L</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="167"/>
        <source>0 - 0.0785 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.0785 * Диаметр²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="168"/>
        <source>±2000gauss</source>
        <comment>Sensors List</comment>
        <translation>±2000gauss</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="169"/>
        <source>±0.2T</source>
        <comment>Sensors List</comment>
        <translation>±0.2T</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="170"/>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Звук</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="171"/>
        <source>dB</source>
        <comment>Sensors List</comment>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="172"/>
        <source>40 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>40 - 110dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="173"/>
        <source>CO2</source>
        <comment>Sensors List</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="174"/>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="175"/>
        <source>0 - 5000ppm</source>
        <comment>Sensors List</comment>
        <translation>0 - 5000ppm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="176"/>
        <source>Charge</source>
        <comment>Sensors List</comment>
        <translation>Заряд</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="177"/>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Заряд ±0.25</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="178"/>
        <source>C</source>
        <comment>Sensors List</comment>
        <translation>C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="179"/>
        <source>±0.25μC</source>
        <comment>Sensors List</comment>
        <translation>±0.25μC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="180"/>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Свет-150K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="181"/>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="182"/>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Свет-6000</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="183"/>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="184"/>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Свет-600</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="185"/>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="186"/>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Мутность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="187"/>
        <source>NTU</source>
        <comment>Sensors List</comment>
        <translation>NTU</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="188"/>
        <source>0 - 200NTU</source>
        <comment>Sensors List</comment>
        <translation>0 - 200NTU</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="189"/>
        <source>ISE</source>
        <comment>Sensors List</comment>
        <translation>ISE</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="190"/>
        <source>0-5V</source>
        <comment>Sensors List</comment>
        <translation>0-5V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="191"/>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Влажность почвы</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="192"/>
        <source>CB</source>
        <comment>Sensors List</comment>
        <translation>CB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="193"/>
        <source>0 - 200CB</source>
        <comment>Sensors List</comment>
        <translation>0 - 200CB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="194"/>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Заряд ±0.025</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="195"/>
        <source>±0.025μC</source>
        <comment>Sensors List</comment>
        <translation>±0.025μC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="196"/>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Кровяное давление</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="197"/>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Давление в манжете</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="198"/>
        <source>mmHg</source>
        <comment>Sensors List</comment>
        <translation>mmHg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="199"/>
        <source>0 - 250 mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250 mmHg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="200"/>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле, 2 оси</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="201"/>
        <source>±40mT</source>
        <comment>Sensors List</comment>
        <translation>±40mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="202"/>
        <source>±100mT</source>
        <comment>Sensors List</comment>
        <translation>±100mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="203"/>
        <source>UVA</source>
        <comment>Sensors List</comment>
        <translation>UVA</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="204"/>
        <source>0 - 200[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 200[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="205"/>
        <source>0 - 10[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="206"/>
        <source>0 - 1[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="207"/>
        <source>UVB</source>
        <comment>Sensors List</comment>
        <translation>UVB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="208"/>
        <source>0 - 0.1[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="209"/>
        <source>20 - 400kPa</source>
        <comment>Sensors List</comment>
        <translation>20 - 400kPa</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="210"/>
        <source>200 - 4000mbar</source>
        <comment>Sensors List</comment>
        <translation>200 - 4000mbar</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="211"/>
        <source>0 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 3.95atm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="212"/>
        <source>-30 - 50°C</source>
        <comment>Sensors List</comment>
        <translation>-30 - 50°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="213"/>
        <source>-22 - 122°F</source>
        <comment>Sensors List</comment>
        <translation>-22 - 122°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="214"/>
        <source>°K</source>
        <comment>Sensors List</comment>
        <translation>K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="215"/>
        <source>243.15 - 323.15°K</source>
        <comment>Sensors List</comment>
        <translation>243.15 - 323.15K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="216"/>
        <source>UV</source>
        <comment>Sensors List internal UV</comment>
        <translation>UV</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="217"/>
        <source>UV</source>
        <comment>Sensors List</comment>
        <translation>UV</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="218"/>
        <source>0.19 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0.19 - 3.95atm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="219"/>
        <source>Sound 45-80dB</source>
        <comment>Sensors List</comment>
        <translation>Звук 45-80dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="220"/>
        <source>45 - 80dB</source>
        <comment>Sensors List</comment>
        <translation>45 - 80dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="221"/>
        <source>±1.5V</source>
        <comment>Sensors List</comment>
        <translation>±1.5V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="222"/>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Кислород</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="223"/>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="224"/>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>Звук 65-110dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="225"/>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="226"/>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура поверхности</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="227"/>
        <source>233.15 - 413.15°K</source>
        <comment>Sensors List</comment>
        <translation>233.15 - 413.15K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="228"/>
        <source>350-10000ppm</source>
        <comment>Sensors List</comment>
        <translation>350-10000ppm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="229"/>
        <source>73 - 673°K</source>
        <comment>Sensors List</comment>
        <translation>73 - 673K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="230"/>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Ускорение X</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="231"/>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="232"/>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Ускорение Y</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="233"/>
        <source>0 - 1000m</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="234"/>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Оптические ворота</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="235"/>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="242"/>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Напряжение ±30V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="243"/>
        <source>±30V</source>
        <comment>Sensors List</comment>
        <translation>±30V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="244"/>
        <source>TRMS</source>
        <comment>Sensors List</comment>
        <translation>TRMS</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="245"/>
        <source>0-20V</source>
        <comment>Sensors List</comment>
        <translation>0-20V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="256"/>
        <source>±10m/s²</source>
        <comment>Sensors List</comment>
        <translation>±10m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="330"/>
        <source>Total Counts</source>
        <comment>Sensors List</comment>
        <translation>Всего импульсов</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="331"/>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="332"/>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>Импульсов в минуту</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="333"/>
        <source>CPM</source>
        <comment>Sensors List</comment>
        <translation>CPM</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="334"/>
        <source>0 - 350000CPM</source>
        <comment>Sensors List</comment>
        <translation>0 - 350000CPM</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="335"/>
        <source>Counts Per Second</source>
        <comment>Sensors List</comment>
        <translation>Импульсов в секунду</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="336"/>
        <source>CPS</source>
        <comment>Sensors List</comment>
        <translation>CPS</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="337"/>
        <source>0 - 3500CPS</source>
        <comment>Sensors List</comment>
        <translation>0 - 3500CPS</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="343"/>
        <source>0 - 1000000mm</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000mm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="344"/>
        <source>273.15 - 1473.15°K</source>
        <comment>Sensors List</comment>
        <translation>273.15 - 1473.15K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="345"/>
        <source>Force ±10N</source>
        <comment>Sensors List</comment>
        <translation>Сила ±10N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="346"/>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>Сила ±50N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="358"/>
        <source>-40 - 125°C</source>
        <comment>Sensors List</comment>
        <translation>-40 - 125°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="361"/>
        <source>0 - 11[W/m²]</source>
        <comment>Sensors List</comment>
        <translation>0 - 11[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="362"/>
        <source>0 - 128000klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 128000klx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="363"/>
        <source>0-150klx</source>
        <comment>Light Sensor range</comment>
        <translation>0-150klx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="364"/>
        <source>0-6000lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-6000lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="365"/>
        <source>0-600lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-600lx</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="366"/>
        <source>0 - 10[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="367"/>
        <source>0 - 200[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 200[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="368"/>
        <source>65-110dB</source>
        <comment>Sound range</comment>
        <translation>65-110dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="369"/>
        <source>45-80dB</source>
        <comment>Sound range</comment>
        <translation>45-80dB</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="370"/>
        <source>Normal</source>
        <comment>Microphone</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="371"/>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Чувствительный</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="372"/>
        <source>± 50N</source>
        <comment>force range</comment>
        <translation>± 50N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="373"/>
        <source>± 10N</source>
        <comment>force range</comment>
        <translation>± 10N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="374"/>
        <source>0 - 1[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="375"/>
        <source>0 - 10[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="376"/>
        <source>0 - 1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="377"/>
        <source>0 - 0.1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 0.1[W/m²]</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="378"/>
        <source>± 25V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 25V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="379"/>
        <source>± 10V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 10V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="380"/>
        <source>± 1V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 1V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="381"/>
        <source>ISE0</source>
        <translation>ISE0</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="382"/>
        <source>ISE1</source>
        <translation>ISE1</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="383"/>
        <source>±250nC</source>
        <translation>±250nC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="384"/>
        <source>±25nC</source>
        <translation>±25nC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="385"/>
        <source>Triple Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Магнитное поле, 3 оси</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="386"/>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Магнитное поле, 2 оси</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="387"/>
        <source>Ammonium</source>
        <translation>Аммоний</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="388"/>
        <source>Bromide</source>
        <translation>Бромид</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="389"/>
        <source>Calcium</source>
        <translation>Кальций</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="390"/>
        <source>Chloride</source>
        <translation>Хлорид</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="391"/>
        <source>Fluoride</source>
        <translation>Фторид</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="392"/>
        <source>Lead</source>
        <translation>Свинец</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="393"/>
        <source>Nitrate</source>
        <translation>Нитрат</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="394"/>
        <source>Potassium</source>
        <translation>Калий</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="395"/>
        <source>Sodium</source>
        <translation>Натрий</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <location filename="../forms/CSetupSummaryMeasurement.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="275"/>
        <source>Trigger Sensor</source>
        <translation>Датчик запуска</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="277"/>
        <source>Zero Set</source>
        <translation>Ноль задан</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <location filename="../forms/CSetupSummaryRow.ui" line="20"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="103"/>
        <source>Sensor Port</source>
        <translation>Порт датчика</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="107"/>
        <location filename="../setup/SetupSummaryRow.cpp" line="148"/>
        <source>Port Number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="110"/>
        <source>Calibrated</source>
        <translation>Откалиброван</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="15"/>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="16"/>
        <source>Every 30 minutes</source>
        <translation>Каждые 30 минут</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="17"/>
        <source>Every 10 minutes</source>
        <translation>Каждые 10 минут</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="18"/>
        <source>Every minute</source>
        <translation>Каждую минуту</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="19"/>
        <source>Every 10 seconds</source>
        <translation>Каждые 10 секунд</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="20"/>
        <source>Every second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="21"/>
        <source>10 samples per second</source>
        <translation>10 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="22"/>
        <source>25 samples per second</source>
        <translation>25 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="23"/>
        <source>50 samples per second</source>
        <translation>50 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="24"/>
        <source>100 samples per second</source>
        <translation>100 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="25"/>
        <source>500 samples per second</source>
        <translation>500 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="26"/>
        <source>1000 samples per second</source>
        <translation>1000 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="27"/>
        <source>10000 samples per second</source>
        <translation>10000 измерений/с</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="28"/>
        <source>100000 samples per second</source>
        <translation>100000 измерений/с</translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/SetupRateChoices.cpp" line="35"/>
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n измерение/с</numerusform>
            <numerusform>%n измерения/с</numerusform>
            <numerusform>%n измерений/с</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSondrelManager</name>
    <message>
        <location filename="../loggers/sondrel/SondrelDetection.cpp" line="133"/>
        <location filename="../loggers/sondrel/SondrelRunTracker.cpp" line="582"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../loggers/sondrel/SondrelDetection.cpp" line="134"/>
        <source>Trying to connect...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../loggers/sondrel/SondrelRunTracker.cpp" line="583"/>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>Не удалось прочитать данные из памяти регистратора, ничего не считано. Попробуйте считать ещё раз.</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <location filename="../views/TableDelegate.cpp" line="68"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../views/TableDelegate.cpp" line="294"/>
        <source>Only real numbers can be inserted to table</source>
        <translation>В таблицу можно вводить только действительные числа</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <location filename="../views/TableModel.cpp" line="29"/>
        <source>Time (mm:ss)</source>
        <translation>Время (мм:сс)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <location filename="../forms/CTableWindow.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/CTableWindow.ui" line="158"/>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <location filename="../views/TableToolBar.cpp" line="26"/>
        <location filename="../views/TableWindow.cpp" line="553"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../views/TablePrinter.cpp" line="110"/>
        <source>Page </source>
        <translation>Страница </translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="67"/>
        <source>Table Window</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="182"/>
        <source>Track Data</source>
        <translation>Следить за данными</translation>
    </message>
    <message>
        <location filename="../views/TableToolBar.cpp" line="25"/>
        <source>Font Settings</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="297"/>
        <source>Samples</source>
        <translation>№ измерения</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="297"/>
        <location filename="../views/TableWindow.cpp" line="775"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="434"/>
        <source>Remove column?</source>
        <translation>Удалить столбец?</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="671"/>
        <source>Change Column Font</source>
        <translation>Изменить шрифт столбца</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="672"/>
        <source>Remove Column</source>
        <translation>Удалить столбец</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="51"/>
        <location filename="../video/VideoAnalysisWindow.cpp" line="148"/>
        <location filename="../video/VideoAnalysisWindow.cpp" line="160"/>
        <location filename="../video/VideoAnalysisWindow.cpp" line="645"/>
        <location filename="../video/VideoAnalysisWindow.cpp" line="679"/>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="81"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="83"/>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="85"/>
        <source>Move Axis</source>
        <translation>Сдвинуть оси</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="87"/>
        <source>Show Axes</source>
        <translation>Показать оси</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="89"/>
        <source>Set Axis Angle</source>
        <translation>Наклон осей</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="91"/>
        <source>Set Object</source>
        <translation>Выбрать объект</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="92"/>
        <source>Start Tracking</source>
        <translation>Начать слежение</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="96"/>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Слежение: авто/вручную</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="100"/>
        <source>Previous Frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="102"/>
        <source>Next Frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="107"/>
        <source>Track Object:</source>
        <translation>Объект слежения:</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="133"/>
        <source>Open Video File</source>
        <translation>Открыть видеофайл</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="134"/>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="139"/>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Имя открываемого файла содержит недопустимые символы. Переименуйте файл и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="148"/>
        <source>Loading video file failed...</source>
        <translation>Не удалось загрузить видеофайл...</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="160"/>
        <source>Video file not found.</source>
        <translation>Видеофайл не найден.</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="198"/>
        <source>Loading video file failed </source>
        <translation>Не удалось загрузить видеофайл </translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="199"/>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>Не удалось загрузить видеофайл. Установите подходящие кодеки для этого файла.</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="200"/>
        <source>Video Analysis</source>
        <translation>Видеоанализ</translation>
    </message>
    <message>
        <location filename="../video/VideoTrackingRun.cpp" line="27"/>
        <source>Video Analysis </source>
        <translation>Видеоанализ </translation>
    </message>
    <message>
        <location filename="../video/VideoTrackingRun.cpp" line="35"/>
        <source>X Position</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <location filename="../video/VideoTrackingRun.cpp" line="37"/>
        <source>Y Position</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="645"/>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>Не удалось скопировать видео рядом с файлом рабочей области: %1</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="679"/>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>В рабочей области указано видео, которое не удаётся открыть: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="48"/>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="88"/>
        <source>start recording</source>
        <translation>начать запись</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="94"/>
        <source>Run Experiment</source>
        <translation>Начать опыт</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="100"/>
        <source>play</source>
        <translation>воспроизвести</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="111"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="52"/>
        <source>Synced Video</source>
        <translation>Синхронное видео</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="93"/>
        <source>camera unavailable</source>
        <translation>камера недоступна</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="190"/>
        <location filename="../video/VideoWindow.cpp" line="245"/>
        <source>Recording error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="190"/>
        <source>The video cannot be recorded in %1.</source>
        <translation>Видео нельзя записать в %1.</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="195"/>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="201"/>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="239"/>
        <source>Camera error</source>
        <translation>Ошибка камеры</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="50"/>
        <location filename="../shell/AnalysisCommands.cpp" line="64"/>
        <location filename="../shell/SharingCommands.cpp" line="46"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="65"/>
        <location filename="../shell/AnalysisCommands.cpp" line="93"/>
        <location filename="../shell/AnalysisCommands.cpp" line="106"/>
        <source>Please select plot.</source>
        <translation>Выберите кривую.</translation>
    </message>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="105"/>
        <source>Please place two cursors on a plot.</source>
        <translation>Поставьте два курсора на кривую.</translation>
    </message>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="126"/>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>Из ваших данных будет построен график преобразования Фурье. Исходные данные можно увидеть, перетащив исходный опыт на новый график.</translation>
    </message>
    <message>
        <location filename="../shell/FileCommands.cpp" line="181"/>
        <source>%1 can be opened once the run has ended.</source>
        <translation>%1 можно открыть после окончания опыта.</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="95"/>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>Velmo не может открыть порт регистратора %1 (доступ запрещён).

Чтобы это исправить, добавьте свою учётную запись «%2» в группу «%3», которой принадлежит порт, например в терминале командой:
    %4
затем выйдите из системы, войдите снова и выберите «Подключить» в меню «Регистратор».</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="102"/>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>Порт регистратора %1 занят другой программой, поэтому Velmo не может его открыть.

Закройте другую программу (например, терминальную программу или ещё один Velmo), затем выберите «Подключить» в меню «Регистратор».</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="111"/>
        <source>Logger has not been detected</source>
        <translation>Регистратор не обнаружен</translation>
    </message>
    <message>
        <location filename="../shell/LoggerProgress.cpp" line="24"/>
        <location filename="../shell/LoggerProgress.cpp" line="47"/>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Считывание...</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="156"/>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="157"/>
        <source>Update successful.</source>
        <translation>Обновление выполнено.</translation>
    </message>
    <message>
        <location filename="../shell/SharingCommands.cpp" line="47"/>
        <source>No plots</source>
        <translation>Нет кривых</translation>
    </message>
    <message>
        <location filename="../shell/HelpCommands.cpp" line="37"/>
        <location filename="../shell/HelpCommands.cpp" line="45"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../shell/HelpCommands.cpp" line="38"/>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>Страницы справки не найдены. Velmo ищет их в папке «%1»; переустановите Velmo, чтобы их восстановить.</translation>
    </message>
    <message>
        <location filename="../shell/HelpCommands.cpp" line="46"/>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>Не удалось запустить программу для показа справки. Откройте «%1» в веб-браузере.</translation>
    </message>
    <message>
        <location filename="../shell/RunController.cpp" line="154"/>
        <source>Logger</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <location filename="../shell/RunController.cpp" line="155"/>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Регистратору не удалось начать опыт. Подключите регистратор заново.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="430"/>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>К сожалению, ваша версия Velmo не поддерживает этот файл.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="109"/>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>В файле больше %1 опытов; импортированы только первые %1.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="121"/>
        <source>A series outside any run was passed over.</source>
        <translation>Ряд данных вне опыта был пропущен.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="125"/>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>В файле больше %1 рядов данных; импортированы только первые %1.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="142"/>
        <source>Values outside any series were passed over.</source>
        <translation>Значения вне рядов данных были пропущены.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="151"/>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>В ряду данных меньше значений, чем указано в файле; имеющиеся импортированы.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="422"/>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="426"/>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>Это не файл данных старого формата Velmo.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="513"/>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>У записи на байте %1 недопустимая длина (%2).</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="553"/>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>Этот файл нельзя открыть: он записан ранней версией Velmo в виде, который эта версия не читает. Обратитесь в службу поддержки Velmo.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="569"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="375"/>
        <source>%1 could not be opened: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="581"/>
        <source>The open workspace was left as it was.</source>
        <translation>Открытая рабочая область осталась без изменений.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="584"/>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 больше %2 MB — больше, чем может вместить файл данных старого формата Velmo. %3</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="595"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="400"/>
        <source>Opening %1 ...</source>
        <translation>Открытие %1 ...</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="606"/>
        <source>%1 could not be read: %2 %3</source>
        <translation>Не удалось прочитать %1: %2 %3</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="610"/>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 не импортирован. %2
%3</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="624"/>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 повреждён. Всё, что удалось прочитать, импортировано:</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="713"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="470"/>
        <source>The runs and series could not be opened.</source>
        <translation>Не удалось открыть опыты и ряды данных.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="746"/>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>В ряду данных значений X больше, чем Y, или наоборот; значения без пары пропущены.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="755"/>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>В ряду данных есть значения X без значений Y; они пропущены.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="758"/>
        <source>There was not enough memory for every value.</source>
        <translation>Не хватило памяти для всех значений.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="409"/>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 не является файлом рабочей области Velmo. Открытая рабочая область осталась без изменений.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="421"/>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 повреждён. Всё, что удалось прочитать, открыто:</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="445"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="523"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="544"/>
        <source>The file ends inside a record.</source>
        <translation>Файл обрывается посреди записи.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="454"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="462"/>
        <source>The file holds records of another format.</source>
        <translation>В файле есть записи другого формата.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="479"/>
        <source>A run whose keys clash with others was left out.</source>
        <translation>Опыт, ключи которого совпадают с другими, пропущен.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="480"/>
        <source>A series whose keys clash with others was left out.</source>
        <translation>Ряд данных, ключи которого совпадают с другими, пропущен.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="484"/>
        <source>A run could not be read completely.</source>
        <translation>Опыт не удалось прочитать полностью.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="484"/>
        <source>A series could not be read completely.</source>
        <translation>Ряд данных не удалось прочитать полностью.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="491"/>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>В файле больше %1 окон; открыты только первые %1.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="497"/>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>В файле есть окно такого вида, который эта версия Velmo открыть не может.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="502"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="515"/>
        <source>A window could not be read completely.</source>
        <translation>Окно не удалось прочитать полностью.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="89"/>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="94"/>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="99"/>
        <source>Part of the workspace could not be stored.</source>
        <translation>Часть рабочей области не удалось сохранить.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="107"/>
        <source>%1 could not be written completely: the disk may be full or failing. The file that was there is as it was.</source>
        <translation>%1 не удалось записать полностью: возможно, диск заполнен или неисправен. Прежний файл остался без изменений.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="119"/>
        <source>Saving %1 ...</source>
        <translation>Сохранение %1 ...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="26"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="59"/>
        <source>Choose measurement:</source>
        <translation>Выберите величину:</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="71"/>
        <source>Wheel Radius</source>
        <translation>Радиус колеса</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="85"/>
        <source>Real Reading</source>
        <translation>Истинное значение</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="95"/>
        <source>Measured Reading</source>
        <translation>Измеренное значение</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="103"/>
        <source>Point 1:</source>
        <translation>Точка 1:</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="181"/>
        <source>Point 2:</source>
        <translation>Точка 2:</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="262"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="272"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="289"/>
        <location filename="../setup/CalibrationDialog.cpp" line="286"/>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="178"/>
        <source>5 mm</source>
        <translation>5 mm</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="179"/>
        <source>15 mm</source>
        <translation>15 mm</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="180"/>
        <source>25 mm</source>
        <translation>25 mm</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="183"/>
        <source>23.8mm (Green)</source>
        <translation>23.8mm (зелёный)</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="184"/>
        <source>31.8mm (Black)</source>
        <translation>31.8mm (чёрный)</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="211"/>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="278"/>
        <source>Calibrated</source>
        <translation>Откалиброван</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="427"/>
        <location filename="../setup/CalibrationDialog.cpp" line="477"/>
        <location filename="../setup/CalibrationDialog.cpp" line="537"/>
        <location filename="../setup/CalibrationDialog.cpp" line="542"/>
        <location filename="../setup/CalibrationDialog.cpp" line="548"/>
        <location filename="../setup/CalibrationDialog.cpp" line="618"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="427"/>
        <source>Please enter a real value</source>
        <translation>Введите истинное значение</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="478"/>
        <source>The value is out of range</source>
        <translation>Значение вне диапазона</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="478"/>
        <source>Sensor Range is:</source>
        <translation>Диапазон датчика:</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="479"/>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="537"/>
        <source>Illegal values.</source>
        <translation>Недопустимые значения.</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="542"/>
        <source>The measured values cannot be the same.</source>
        <translation>Измеренные значения не могут совпадать.</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="548"/>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>Для этого датчика истинные значения не могут быть отрицательными.</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="619"/>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>Чтобы откалибровать другую величину, калибровка датчика будет удалена. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="14"/>
        <source>Curve Fit</source>
        <translation>Аппроксимация</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="89"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="60"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="128"/>
        <source>Curve fit :</source>
        <translation>Аппроксимация:</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="142"/>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="147"/>
        <source>Polynomial</source>
        <translation>Многочлен</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="152"/>
        <source>Power</source>
        <translation>Степенная</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="157"/>
        <source>Exponential</source>
        <translation>Экспоненциальная</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="176"/>
        <source>Order :</source>
        <translation>Степень:</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="190"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="195"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="200"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="205"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="210"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="215"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitDialog.cpp" line="34"/>
        <source>Curve Fit - %1</source>
        <translation>Аппроксимация - %1</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitDialog.cpp" line="53"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitDialog.cpp" line="53"/>
        <source>Please select plot.</source>
        <translation>Выберите кривую.</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <location filename="../shell/CustomRunButton.cpp" line="45"/>
        <source>Take a sample</source>
        <translation>Сделать измерение</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <location filename="../forms/DataBranchEditor.ui" line="51"/>
        <source>sensor</source>
        <translation>датчик</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="26"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="38"/>
        <source>GroupBox</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="50"/>
        <location filename="../forms/Dialog_printTable.ui" line="63"/>
        <source>RadioButton</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="94"/>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="133"/>
        <location filename="../forms/Dialog_printTable.ui" line="140"/>
        <location filename="../forms/Dialog_printTable.ui" line="147"/>
        <source>PushButton</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="12"/>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="23"/>
        <source>Print Type</source>
        <translation>Что печатать</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="24"/>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="25"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="26"/>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="32"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="33"/>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="34"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="26"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="50"/>
        <source>Drop Volume</source>
        <translation>Объём капли</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="68"/>
        <source>Drop Volume (mL):</source>
        <translation>Объём капли (mL):</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="122"/>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="161"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="190"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../setup/DropCounterCalibration.cpp" line="56"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../setup/DropCounterCalibration.cpp" line="56"/>
        <source>Invalid input</source>
        <translation>Неверный ввод</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <location filename="../forms/FullSetupCalibrateColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupCalibrateColumn.ui" line="92"/>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <location filename="../forms/FullSetupMeasurementsColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupMeasurementsColumn.cpp" line="62"/>
        <source>Set &gt;</source>
        <translation>Ещё &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <location filename="../setup/FullSetupSensorNameColumn.cpp" line="146"/>
        <source>ISE amplifier</source>
        <translation>Усилитель ИСЭ</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorRangeColumn</name>
    <message>
        <location filename="../setup/FullSetupSensorRangeColumn.cpp" line="151"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupSensorRangeColumn.cpp" line="152"/>
        <source>The logger did not confirm the new range. Check the connection to the logger and choose the range again.</source>
        <translation>Регистратор не подтвердил новый диапазон. Проверьте подключение к регистратору и выберите диапазон снова.</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <location filename="../setup/FullSetupSensorScaleColumn.cpp" line="121"/>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>Не принято: введите числа, нижняя граница меньше верхней</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <location filename="../forms/FullSetupSetZeroColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupSetZeroColumn.ui" line="40"/>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="91"/>
        <source>Wait</source>
        <translation>Ждите</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupSetZeroColumn.ui" line="56"/>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="55"/>
        <source>Set</source>
        <translation>Обнулить</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="55"/>
        <source>Reset</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="99"/>
        <source>N/A</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="117"/>
        <source>V</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <location filename="../forms/FullSetupTriggerColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupTriggerColumn.ui" line="86"/>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="6"/>
        <source>Math Function</source>
        <translation>Математическая функция</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="11"/>
        <source>Function:</source>
        <translation>Функция:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="13"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="15"/>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="26"/>
        <source>(A*G1) + (B*G2)</source>
        <translation>(A*G1) + (B*G2)</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="35"/>
        <source>G1:</source>
        <translation>G1:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="35"/>
        <source>G2:</source>
        <translation>G2:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="35"/>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="35"/>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="35"/>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="40"/>
        <source>Reset online functions</source>
        <translation>Сбросить онлайн-функции</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="41"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="42"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="62"/>
        <source>Absolute</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="63"/>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="64"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="468"/>
        <source>Add</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="65"/>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="66"/>
        <source>Arccosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="67"/>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), аргумент в радианах</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="68"/>
        <source>Arcsine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="69"/>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), аргумент в радианах</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="70"/>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="71"/>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C), аргумент в радианах</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="72"/>
        <source>Delta Y</source>
        <translation>Изменение Y</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="73"/>
        <source>G1 minus first sampling point value</source>
        <translation>G1 минус первое измеренное значение</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="74"/>
        <source>Derivative</source>
        <translation>Производная</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="75"/>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="76"/>
        <source>Divide</source>
        <translation>Деление</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="77"/>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="78"/>
        <source>Envelope (lower)</source>
        <translation>Огибающая (нижняя)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="79"/>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Нижняя огибающая G1 с допуском в A значений</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="81"/>
        <source>Envelope (upper)</source>
        <translation>Огибающая (верхняя)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="82"/>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Верхняя огибающая G1 с допуском в A значений</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="84"/>
        <source>Exp.</source>
        <translation>Экспонента</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="85"/>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="86"/>
        <location filename="../analysis/FunctionsFourier.cpp" line="104"/>
        <source>Fourier Transform</source>
        <translation>Преобразование Фурье</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="87"/>
        <source>District Fourier Transform of G1</source>
        <translation>Дискретное преобразование Фурье G1</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="88"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="512"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="89"/>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Вычислить частоту G1 (не менее A значений за период)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="91"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="516"/>
        <source>Integral</source>
        <translation>Интеграл</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="92"/>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * сумма G1 * dt)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="93"/>
        <source>Kinetic Energy</source>
        <translation>Кинетическая энергия</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="94"/>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="95"/>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="95"/>
        <source>A * G1 + B</source>
        <translation>A * G1 + B</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="97"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="526"/>
        <source>Ln</source>
        <translation>Ln</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="97"/>
        <source>A * ln(B * G1)</source>
        <translation>A * ln(B * G1)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="99"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="529"/>
        <source>Log10</source>
        <translation>Log10</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="100"/>
        <source>A * log10(B * G1)</source>
        <translation>A * log10(B * G1)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="101"/>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="102"/>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="103"/>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Квадратичная (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="104"/>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="105"/>
        <source>Reciprocal (1/X)</source>
        <translation>Обратная (1/X)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="106"/>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="107"/>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="108"/>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sin(B * G1 + C), аргумент в радианах</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="109"/>
        <source>Square (X²)</source>
        <translation>Квадрат (X²)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="110"/>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="111"/>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="112"/>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="113"/>
        <source>Subtract</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="114"/>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="115"/>
        <source>Tan</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="116"/>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C), аргумент в радианах</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="117"/>
        <source>Blood Pressure</source>
        <translation>Кровяное давление</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="118"/>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Вычислить: систолическое, диастолическое давление, СрАД и пульс по G1</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="261"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="286"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="286"/>
        <source>input</source>
        <translation>вход</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="287"/>
        <source>input:</source>
        <translation>вход:</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="405"/>
        <source>Invalid input</source>
        <translation>Неверный ввод</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="405"/>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Допустимы &apos;0&apos;-&apos;9&apos;, &apos;.&apos; и &apos;-&apos;</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="459"/>
        <source>²</source>
        <translation>²</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="464"/>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="472"/>
        <source>ArcCos</source>
        <translation>ArcCos</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="473"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="477"/>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="476"/>
        <source>ArcSin</source>
        <translation>ArcSin</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="480"/>
        <source>Cos</source>
        <translation>Cos</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="483"/>
        <source>DeltaY</source>
        <translation>DeltaY</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="488"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="488"/>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="488"/>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="489"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="517"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="493"/>
        <source>Div</source>
        <translation>Дел</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="497"/>
        <source>LowerEnvelope</source>
        <translation>НижняяОгибающая</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="501"/>
        <source>UpperEnvelope</source>
        <translation>ВерхняяОгибающая</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="505"/>
        <source>e^</source>
        <translation>e^</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="508"/>
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="513"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="532"/>
        <source>Mul</source>
        <translation>Умн</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="543"/>
        <source>Sin</source>
        <translation>Sin</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="550"/>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="553"/>
        <source>Sub</source>
        <translation>Выч</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="557"/>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="560"/>
        <source>Blood pressure</source>
        <translation>Кровяное давление</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="652"/>
        <source>Online function</source>
        <translation>Онлайн-функция</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="656"/>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>Во время опыта нельзя добавлять онлайн-функции.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="666"/>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>Онлайн-функция берёт все свои источники из входов: выберите вход для каждого источника.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="672"/>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>Эту функцию нельзя вычислять во время опыта: примените её к сохранённому опыту.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="677"/>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Уже показано максимальное число онлайн-функций — 10!</translation>
    </message>
</context>
<context>
    <name>KelvoraDialog</name>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="29"/>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="43"/>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="75"/>
        <source>Login name:</source>
        <translation>Логин:</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="85"/>
        <source>Login password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="141"/>
        <location filename="../sharing/KelvoraDialog.cpp" line="56"/>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="164"/>
        <location filename="../sharing/KelvoraDialog.cpp" line="57"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="37"/>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="38"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="73"/>
        <source>Please Wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="102"/>
        <source>Network error.</source>
        <translation>Ошибка сети.</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="102"/>
        <source>Authentification failed.</source>
        <translation>Ошибка входа.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <location filename="../sharing/MaiaObject.cpp" line="411"/>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>ошибка разбора: неверный ответ XML-RPC, не соответствует формату XML-RPC.</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="148"/>
        <source>transport error: no http or https address for the service</source>
        <translation>ошибка передачи: у сервиса нет адреса http или https</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="155"/>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>неверные параметры метода: значение типа %1 нельзя отправить</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="164"/>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>неверные параметры метода: параметр %1 содержит символ, который XML не может передать</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="268"/>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>ошибка передачи: ответ больше %1 байт</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="272"/>
        <source>transport error: no answer within %1 ms</source>
        <translation>ошибка передачи: нет ответа за %1 ms</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../views/TableWindow.cpp" line="433"/>
        <location filename="../shell/MainWindow.cpp" line="33"/>
        <location filename="../shell/ProgramStart.cpp" line="117"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="558"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="48"/>
        <location filename="../shell/MainWindow.cpp" line="206"/>
        <source>Basic Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="49"/>
        <location filename="../shell/MainWindow.cpp" line="207"/>
        <source>Work Space</source>
        <translation>Окна</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="50"/>
        <location filename="../shell/MainWindow.cpp" line="208"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="55"/>
        <location filename="../shell/MainWindow.cpp" line="119"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="152"/>
        <source>Experiment Mode</source>
        <translation>Режим измерений</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="87"/>
        <location filename="../shell/MainActions.cpp" line="99"/>
        <source>&amp;New</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="90"/>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="94"/>
        <location filename="../shell/MainActions.cpp" line="102"/>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="105"/>
        <source>&amp;Save As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="116"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="117"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="118"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="119"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="120"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="129"/>
        <source>Download</source>
        <translation>Считать</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="132"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="135"/>
        <source>Sondrel Update</source>
        <translation>Обновить Sondrel</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="139"/>
        <location filename="../shell/MainActions.cpp" line="256"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="141"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="146"/>
        <source>History Window</source>
        <translation>Окно истории</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="150"/>
        <source>Setup Window</source>
        <translation>Окно настройки</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="161"/>
        <source>Graph Window</source>
        <translation>Окно графика</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="162"/>
        <source>Table Window</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="163"/>
        <source>Meter Window</source>
        <translation>Окно приборов</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="164"/>
        <source>Calculator Window</source>
        <translation>Окно калькулятора</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="166"/>
        <source>notes</source>
        <translation>заметки</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="167"/>
        <source>Video Analysis Window</source>
        <translation>Окно видеоанализа</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="176"/>
        <source>Align to Grid</source>
        <translation>Выровнять по сетке</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="189"/>
        <source>Curve fit</source>
        <translation>Аппроксимация</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="190"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="191"/>
        <source>Math functions</source>
        <translation>Математические функции</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="192"/>
        <source>Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="193"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="194"/>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="195"/>
        <source>Photogate</source>
        <translation>Оптические ворота</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="206"/>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="209"/>
        <source>Samples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="214"/>
        <source>Login to Kelvora</source>
        <translation>Войти в Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="218"/>
        <source>Upload to Kelvora</source>
        <translation>Отправить в Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="221"/>
        <source>Stop uploading to Kelvora</source>
        <translation>Остановить отправку в Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="227"/>
        <source>Online Upload to Kelvora</source>
        <translation>Отправлять в Kelvora во время опыта</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="253"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="254"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="255"/>
        <source>Logger</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="261"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="266"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="276"/>
        <location filename="../shell/MainWindow.cpp" line="234"/>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/ModelessMessage.cpp" line="99"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="251"/>
        <source>Logger is running, do you want to stop?</source>
        <translation>Регистратор ведёт измерения. Остановить?</translation>
    </message>
    <message>
        <location filename="../shell/FileCommands.cpp" line="86"/>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="281"/>
        <source>Video tracking is in progress.</source>
        <translation>Идёт слежение за объектом на видео.</translation>
    </message>
    <message>
        <location filename="../shell/ProgramStart.cpp" line="118"/>
        <source>Velmo is already running.</source>
        <translation>Velmo уже запущен.</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="42"/>
        <location filename="../shell/ShellLogicHost.cpp" line="86"/>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="43"/>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>Образы прошивки (*.bin *.img);;Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="79"/>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>В регистраторе прошивка %1.%2. Записать в него прошивку %3.%4?
Не отключайте регистратор, пока обновление не завершится.</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="93"/>
        <source>Download incomplete</source>
        <translation>Считывание не завершено</translation>
    </message>
    <message>
        <location filename="../shell/FileCommands.cpp" line="163"/>
        <source>Save failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <location filename="../forms/MinimalSetupColorColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="22"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="22"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="22"/>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="22"/>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="22"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="22"/>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="23"/>
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="23"/>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="23"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="23"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="23"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="23"/>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="24"/>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="24"/>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="24"/>
        <source>Chinese (Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="122"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../windowbase/MultiLanguage.cpp" line="122"/>
        <source>Changes will take effect after restarting Velmo.</source>
        <translation>Изменения вступят в силу после перезапуска Velmo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../core/DataManager.cpp" line="118"/>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Опыт</translation>
    </message>
    <message>
        <location filename="../core/Utilities.cpp" line="95"/>
        <source>k</source>
        <comment>kilo unit</comment>
        <translation>k</translation>
    </message>
    <message>
        <location filename="../core/Utilities.cpp" line="97"/>
        <source>m</source>
        <comment>mili unit</comment>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="47"/>
        <source>Unknown Error</source>
        <comment>Calculator Message</comment>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="48"/>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>Неверный операнд</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="49"/>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>Неизвестный оператор</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="50"/>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>Неизвестная функция</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="51"/>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Нет скобки</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="52"/>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Незакрытая скобка</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="53"/>
        <location filename="../views/FormulaParser.cpp" line="56"/>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Нет операнда</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="54"/>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>Нет операнда</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="55"/>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>Нет операции</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="57"/>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>У функции нет операнда</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="58"/>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>У функции нет скобки</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="59"/>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Неверный операнд факториала</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="60"/>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Неверный операнд корня</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="61"/>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Неверный операнд ln</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="62"/>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Неверный операнд log</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="63"/>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Неверный операнд 1/x</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="64"/>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>Переполнение</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="65"/>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>Не число</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="98"/>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="99"/>
        <source>mph</source>
        <comment>Sensors List</comment>
        <translation>mph</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="100"/>
        <source>0 - 200mph</source>
        <comment>Sensors List</comment>
        <translation>0 - 200mph</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="101"/>
        <source>knots</source>
        <comment>Sensors List</comment>
        <translation>узлы</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="102"/>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173 узлов</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="236"/>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="237"/>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле ±10</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="238"/>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="239"/>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="240"/>
        <source>Magnetic ±0.2</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле ±0.2</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="241"/>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="246"/>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Пусто</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="247"/>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Напряжение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="248"/>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Напряжение ±25</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="249"/>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="250"/>
        <source>± 25V</source>
        <comment>Sensors List</comment>
        <translation>± 25V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="251"/>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Напряжение ±10</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="252"/>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="253"/>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Напряжение ±1</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="254"/>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="255"/>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Вращение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="257"/>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>Пульс при нагрузке</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="258"/>
        <source>bpm</source>
        <comment>Sensors List</comment>
        <translation>bpm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="259"/>
        <source>0 - 250bpm</source>
        <comment>Sensors List</comment>
        <translation>0 - 250bpm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="260"/>
        <source>ISE Amplifier</source>
        <comment>Sensors List</comment>
        <translation>Усилитель ИСЭ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="261"/>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>Усилитель ИСЭ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="262"/>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="263"/>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>Усилитель ИСЭ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="264"/>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>Электростатический заряд</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="265"/>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>Электростатический заряд</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="266"/>
        <source>nC</source>
        <comment>Sensors List</comment>
        <translation>nC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="267"/>
        <source>±250nC</source>
        <comment>sensors List</comment>
        <translation>±250nC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="268"/>
        <source>Electrostatic Charge</source>
        <comment>sensors List</comment>
        <translation>Электростатический заряд</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="269"/>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="270"/>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Растворённый кислород</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="271"/>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>Растворённый кислород</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="272"/>
        <source>mg/L</source>
        <comment>Sensors List</comment>
        <translation>mg/L</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="273"/>
        <source>0 - 14mg/L</source>
        <comment>sensors List</comment>
        <translation>0 - 14mg/L</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="274"/>
        <source>Dissolved Oxygen Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура (растворённый кислород)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="275"/>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>Температура (растворённый кислород)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="276"/>
        <source>°C</source>
        <comment>Sensors List</comment>
        <translation>°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="277"/>
        <source>-40 - 140°C</source>
        <comment>sensors List</comment>
        <translation>-40 - 140°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="278"/>
        <source>Conductivity </source>
        <comment>Sensors List</comment>
        <translation>Электропроводность </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="279"/>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>Электропроводность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="280"/>
        <source>mS/cm</source>
        <comment>Sensors List</comment>
        <translation>mS/cm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="281"/>
        <source>0.05 - 80mS/cm</source>
        <comment>sensors List</comment>
        <translation>0.05 - 80mS/cm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="282"/>
        <source>Conductivity Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура (электропроводность)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="283"/>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>Температура (электропроводность)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="284"/>
        <source>EKG</source>
        <comment>Sensors List</comment>
        <translation>ЭКГ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="285"/>
        <source>EKG</source>
        <comment>sensors List</comment>
        <translation>ЭКГ</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="286"/>
        <source>0 - 3V</source>
        <comment>sensors List</comment>
        <translation>0 - 3V</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="287"/>
        <source>Accelerometer X axis </source>
        <comment>Sensors List</comment>
        <translation>Акселерометр, ось X </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="288"/>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>Акселерометр, ось X</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="289"/>
        <source>g</source>
        <comment>Sensors List</comment>
        <translation>g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="290"/>
        <source>±6g</source>
        <comment>sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="291"/>
        <source>Accelerometer Y axis </source>
        <comment>Sensors List</comment>
        <translation>Акселерометр, ось Y </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="292"/>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>Акселерометр, ось Y</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="293"/>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>Акселерометр, ось Z </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="294"/>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>Акселерометр, ось Z</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="295"/>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="296"/>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>Расстояние m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="297"/>
        <source>m</source>
        <comment>Sensors List</comment>
        <translation>m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="298"/>
        <source>0.2 - 10m</source>
        <comment>sensors List</comment>
        <translation>0.2 - 10m</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="299"/>
        <source>Distance cm</source>
        <comment>sensors List</comment>
        <translation>Расстояние cm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="300"/>
        <source>cm</source>
        <comment>Sensors List</comment>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="301"/>
        <source>20 - 1000cm</source>
        <comment>sensors List</comment>
        <translation>20 - 1000cm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="302"/>
        <source>Velocity</source>
        <comment>sensors List</comment>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="303"/>
        <source>m/s</source>
        <comment>Sensors List</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="304"/>
        <source>-15 - 15m/s</source>
        <comment>sensors List</comment>
        <translation>-15 - 15m/s</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="305"/>
        <source>Acceleration</source>
        <comment>sensors List</comment>
        <translation>Ускорение</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="306"/>
        <source>m/s²</source>
        <comment>Sensors List</comment>
        <translation>m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="307"/>
        <source>-24 - 24m/s²</source>
        <comment>sensors List</comment>
        <translation>-24 - 24m/s²</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="308"/>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Влажность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="309"/>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>Влажность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="310"/>
        <source>%</source>
        <comment>Sensors List</comment>
        <translation>%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="311"/>
        <source>0 - 100%</source>
        <comment>sensors List</comment>
        <translation>0 - 100%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="312"/>
        <source>Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="313"/>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="314"/>
        <source>-40 - 125°C</source>
        <comment>sensors List</comment>
        <translation>-40 - 125°C</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="315"/>
        <source>°F</source>
        <comment>Sensors List</comment>
        <translation>°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="316"/>
        <source>-40 - 257°F</source>
        <comment>sensors List</comment>
        <translation>-40 - 257°F</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="317"/>
        <source>°K</source>
        <comment>Sensors List</comment>
        <translation>K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="318"/>
        <source>233.15 - 398.15°K</source>
        <comment>sensors List</comment>
        <translation>233.15 - 398.15K</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="319"/>
        <source>Salinity </source>
        <comment>Sensors List</comment>
        <translation>Солёность </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="320"/>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>Солёность</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="321"/>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="322"/>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура (солёность)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="323"/>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>Температура (солёность)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="324"/>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>Анемометр</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="325"/>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="326"/>
        <source>Speed 4 - 280km/h</source>
        <comment>Sensors List</comment>
        <translation>Скорость 4 - 280km/h</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="327"/>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Направление ветра</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="328"/>
        <source>deg</source>
        <comment>Sensors List</comment>
        <translation>deg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="329"/>
        <source>0 - 360deg</source>
        <comment>Sensors List</comment>
        <translation>0 - 360deg</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="338"/>
        <source>Ethanol </source>
        <comment>Sensors List</comment>
        <translation>Этанол </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="339"/>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>Этанол</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="340"/>
        <source>0 - 4%</source>
        <comment>sensors List</comment>
        <translation>0 - 4%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="341"/>
        <source>Ethanol Temperature</source>
        <comment>Sensors List</comment>
        <translation>Температура (этанол)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="342"/>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>Температура (этанол)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="347"/>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле, 2 оси</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="348"/>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Магнитное поле, 2 оси, X</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="349"/>
        <source>mT</source>
        <comment>Sensors List</comment>
        <translation>mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="350"/>
        <source>±10mT</source>
        <comment>sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="351"/>
        <source>Dual Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>Магнитное поле, 2 оси, Y</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="352"/>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="353"/>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Магнитное поле, 3 оси</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="354"/>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Магнитное поле, 3 оси, X</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="355"/>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="356"/>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>Магнитное поле, 3 оси, Y</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="357"/>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>Магнитное поле, 3 оси, Z</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="359"/>
        <source>±8g</source>
        <comment>sensors List</comment>
        <translation>±8g</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="360"/>
        <source>±16mT</source>
        <comment>sensors List</comment>
        <translation>±16mT</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="43"/>
        <source>CSV Files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="54"/>
        <source>Velmo Files</source>
        <translation>Файлы Velmo</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="66"/>
        <source>Save CSV File</source>
        <translation>Сохранить файл CSV</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="262"/>
        <source>Open Video</source>
        <translation>Открыть видео</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="263"/>
        <source>video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="339"/>
        <source>Load File</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="344"/>
        <source>Velmo files</source>
        <translation>Файлы Velmo</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="49"/>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="54"/>
        <source>pvw Files</source>
        <translation>Файлы pvw</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <location filename="../forms/SensorScaleSetupColumn.ui" line="32"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/SensorScaleSetupColumn.ui" line="47"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location filename="../forms/SensorScaleSetupColumn.ui" line="52"/>
        <source>From - to</source>
        <translation>От - до</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="14"/>
        <location filename="../analysis/StatisticsDialog.cpp" line="47"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="30"/>
        <source>Average :</source>
        <translation>Среднее:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="44"/>
        <location filename="../forms/StatisticsDialog.ui" line="72"/>
        <location filename="../forms/StatisticsDialog.ui" line="100"/>
        <location filename="../forms/StatisticsDialog.ui" line="128"/>
        <location filename="../forms/StatisticsDialog.ui" line="156"/>
        <location filename="../forms/StatisticsDialog.ui" line="184"/>
        <location filename="../forms/StatisticsDialog.ui" line="212"/>
        <location filename="../forms/StatisticsDialog.ui" line="240"/>
        <location filename="../forms/StatisticsDialog.ui" line="268"/>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="58"/>
        <source>Median :</source>
        <translation>Медиана:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="86"/>
        <source>StDev :</source>
        <translation>Ст. откл.:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="114"/>
        <source>Min :</source>
        <translation>Мин:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="142"/>
        <source>Max :</source>
        <translation>Макс:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="170"/>
        <source>Sum :</source>
        <translation>Сумма:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="198"/>
        <source>Area :</source>
        <translation>Площадь:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="226"/>
        <source>Samples :</source>
        <translation>Измерения:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="254"/>
        <source>Rate :</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="288"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="47"/>
        <source>Statistics - %1</source>
        <translation>Статистика - %1</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="67"/>
        <source>%1 (population: divided by n)</source>
        <translation>%1 (генеральная совокупность: деление на n)</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="80"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="82"/>
        <source>Samples per second</source>
        <translation>Измерений в секунду</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <location filename="../forms/TimingWizard.ui" line="8"/>
        <location filename="../analysis/TimingWizard.cpp" line="70"/>
        <location filename="../analysis/TimingWizard.cpp" line="114"/>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Мастер измерения времени: шаг 1 из 2 - Величина</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="14"/>
        <source>What do you want to messure?</source>
        <translation>Что вы хотите измерить?</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="16"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="17"/>
        <source>Velocity</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="18"/>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>At one gate</source>
        <translation>Одни ворота</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>Between gates</source>
        <translation>Между воротами</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>Pendulum (one gate)</source>
        <translation>Маятник (одни ворота)</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>Collission (two gates)</source>
        <translation>Столкновение (двое ворот)</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="29"/>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="31"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="77"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="78"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="79"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="80"/>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="100"/>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="100"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="105"/>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Мастер измерения времени: шаг 2 из 2 - Способ</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="178"/>
        <source>No suitable plot !</source>
        <translation>Нет подходящей кривой!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="32"/>
        <source>Triggering</source>
        <translation>Условие запуска</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="42"/>
        <source>Delay sampling for</source>
        <translation>Задержать измерения на</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="49"/>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="70"/>
        <source>Start sampling when</source>
        <translation>Начать измерения, когда</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="92"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="99"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="42"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="42"/>
        <source>Above level</source>
        <translation>Выше уровня</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="42"/>
        <source>Below level</source>
        <translation>Ниже уровня</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="43"/>
        <source>millisecond</source>
        <translation>миллисекунд</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="43"/>
        <source>second</source>
        <translation>секунд</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <location filename="../forms/VerticalLayoutWidget.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="131"/>
        <source>The connection to Kelvora has been closed.</source>
        <translation>Соединение с Kelvora закрыто.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="133"/>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>Адрес сервиса Kelvora не задан, поэтому обмен данными выключен.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="135"/>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>Идёт отправка в Kelvora. Войдите снова, когда она закончится.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="150"/>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>Логин содержит символ, который нельзя отправить в Kelvora (например, управляющий символ). Введите логин заново без него.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="153"/>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>Пароль содержит символ, который нельзя отправить в Kelvora (например, управляющий символ). Введите пароль заново без него.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="218"/>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora ответил на вход не так, как ожидалось (%1: %2).</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="254"/>
        <source>There are no series to upload.</source>
        <translation>Нет рядов данных для отправки.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="258"/>
        <location filename="../sharing/XMLRPC.cpp" line="486"/>
        <source>At most %1 series can be uploaded together.</source>
        <translation>Одновременно можно отправить не более %1 рядов данных.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="262"/>
        <location filename="../sharing/XMLRPC.cpp" line="481"/>
        <source>Unsupported rate</source>
        <translation>Частота не поддерживается</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="271"/>
        <source>A series to upload no longer exists.</source>
        <translation>Ряд данных для отправки больше не существует.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="277"/>
        <location filename="../sharing/XMLRPC.cpp" line="493"/>
        <source>Unsupported sensor</source>
        <translation>Датчик не поддерживается</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="530"/>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora не выдал номер для нового опыта.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="546"/>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora ответил на измерения не кодом результата.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="550"/>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora отклонил измерения (ошибка %1).</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="571"/>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora ответил на завершение опыта не кодом результата.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="581"/>
        <source>Kelvora could not be reached: %1</source>
        <translation>Не удалось связаться с Kelvora: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="582"/>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora сообщил о сбое (%1: %2).</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="614"/>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora сообщил об ошибке %1.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="624"/>
        <source>The upload was not started: %1</source>
        <translation>Отправка не начата: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="627"/>
        <source>The upload was stopped: %1</source>
        <translation>Отправка прервана: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="630"/>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora не подтвердил окончание отправки: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="639"/>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="676"/>
        <source>Uploading to Kelvora in progress: </source>
        <translation>Идёт отправка в Kelvora: </translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="679"/>
        <source>Upload to Kelvora completed.</source>
        <translation>Отправка в Kelvora завершена.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="681"/>
        <source>Uploading to Kelvora stopped.</source>
        <translation>Отправка в Kelvora остановлена.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <location filename="../forms/aboutDialog.ui" line="29"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../forms/aboutDialog.ui" line="83"/>
        <source>v4.01.02</source>
        <translation>v4.01.02</translation>
    </message>
    <message>
        <location filename="../forms/aboutDialog.ui" line="102"/>
        <source>&lt;span style=&quot;font-weight:600;&quot;&gt;© Quorvane Ltd. 2024&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-weight:600;&quot;&gt;© Quorvane Ltd. 2024&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../forms/aboutDialog.ui" line="172"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../shell/aboutDialog.cpp" line="16"/>
        <source>Firmware Version: </source>
        <translation>Версия прошивки: </translation>
    </message>
    <message>
        <location filename="../shell/aboutDialog.cpp" line="18"/>
        <source>Boot-Loader Version: </source>
        <translation>Версия загрузчика: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="284"/>
        <source>B</source>
        <translation>Ж</translation>
    </message>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="311"/>
        <source>I</source>
        <translation>К</translation>
    </message>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="338"/>
        <source>U</source>
        <translation>Ч</translation>
    </message>
    <message>
        <location filename="../shell/NotesWindow.cpp" line="55"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location filename="../shell/NotesWindow.cpp" line="287"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
</TS>
