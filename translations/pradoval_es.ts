<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AverageDialog</name>
    <message>
        <location filename="../forms/AverageDialog.ui" line="8"/>
        <source>Averaging</source>
        <translation>Suavizado por promedio</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="14"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="18"/>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="19"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="20"/>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="21"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="25"/>
        <source>Points per side:</source>
        <translation>Puntos a cada lado:</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="32"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../forms/AverageDialog.ui" line="33"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../analysis/AverageDialog.cpp" line="46"/>
        <source>Averaging - %1</source>
        <translation>Promedio - %1</translation>
    </message>
    <message>
        <location filename="../analysis/AverageDialog.cpp" line="48"/>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <location filename="../analysis/AverageDialog.cpp" line="51"/>
        <source>Custom  (%1 - %2)</source>
        <translation>Personalizado  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <location filename="../forms/CAddAnnotationDialog.ui" line="13"/>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <location filename="../forms/CAddAnnotationDialog.ui" line="34"/>
        <source>Annotation Text</source>
        <translation>Texto de la anotación</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <location filename="../forms/CCalculator.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="82"/>
        <location filename="../views/Calculator.cpp" line="51"/>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="99"/>
        <location filename="../views/Calculator.cpp" line="52"/>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="127"/>
        <source>back</source>
        <translation>borrar</translation>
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
        <translation>arcsin</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="547"/>
        <source>arcCos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="566"/>
        <source>arcTan</source>
        <translation>arctan</translation>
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
        <translation>arcsinh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="911"/>
        <source>arcCosh</source>
        <translation>arccosh</translation>
    </message>
    <message>
        <location filename="../forms/CCalculator.ui" line="930"/>
        <source>arcTanh</source>
        <translation>arctanh</translation>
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
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <location filename="../shell/ConnectionButton.cpp" line="31"/>
        <source>Connection Center</source>
        <translation>Conexiones</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="53"/>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>No se puede acceder a los registradores Bluetooth: el servicio Bluetooth no está en marcha.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="55"/>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>No hay adaptador Bluetooth: conecte uno para acceder a los registradores Bluetooth.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="57"/>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>El adaptador Bluetooth está apagado: active el Bluetooth para acceder a los registradores emparejados.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="59"/>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>No hay ningún registrador emparejado por Bluetooth: empareje uno en la configuración de Bluetooth del sistema.</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="64"/>
        <source>Paired over Bluetooth: %1</source>
        <translation>Emparejado por Bluetooth: %1</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="120"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../shell/ConnectionCenterDialog.cpp" line="120"/>
        <source>Connect</source>
        <translation>Conectar</translation>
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
        <translation>recorte de </translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="162"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="163"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="166"/>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="167"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="170"/>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="171"/>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="376"/>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>Las lecturas de %1 (entrada %2) están fuera del rango del sensor: no se pueden convertir, y no se registra nada de él mientras sigan así.</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="397"/>
        <source>Readings out of range</source>
        <translation>Lecturas fuera de rango</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="398"/>
        <source>Check the sensor and its connection.</source>
        <translation>Compruebe el sensor y su conexión.</translation>
    </message>
    <message>
        <location filename="../core/RunRecorder.cpp" line="489"/>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="70"/>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>El registrador está desconectado. Compruebe que esté al alcance y encendido. Los datos del experimento quedan en la memoria del registrador y podrá recuperarlos más tarde con Descargar.</translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="36"/>
        <source>No samples had arrived.</source>
        <translation>Aún no había llegado ninguna muestra.</translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="50"/>
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: %n.</numerusform>
            <numerusform>Muestras conservadas en «%1»: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="52"/>
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: hasta %n.</numerusform>
            <numerusform>Muestras conservadas en «%1»: hasta %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="55"/>
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: %n de %2.</numerusform>
            <numerusform>Muestras conservadas en «%1»: %n de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../loggers/KeptSamples.cpp" line="57"/>
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: hasta %n de %2.</numerusform>
            <numerusform>Muestras conservadas en «%1»: hasta %n de %2.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="81"/>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>La descarga está incompleta: parte de los datos no llegó entera.</translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="84"/>
        <source>Missing samples: %1.</source>
        <translation>Muestras que faltan: %1.</translation>
    </message>
    <message>
        <location filename="../loggers/KeptSamples.cpp" line="87"/>
        <source>The logger still holds the run. Download it again?</source>
        <translation>La medición sigue guardada en el registrador. ¿Descargarla de nuevo?</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="84"/>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>El registrador en %1 no respondió a la orden de detener la medición, así que Velmo lo ha desconectado.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="89"/>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>Compruebe que el registrador esté encendido y su cable conectado, y luego elija Conectar en el menú Registrador.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="96"/>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>El registrador en %1 se desconectó durante la medición.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="97"/>
        <source>Plug the logger in again to go on.</source>
        <translation>Vuelva a conectar el registrador para continuar.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="108"/>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>El registrador en %1 dejó de enviar datos antes del final de la medición, así que Velmo terminó la medición.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="110"/>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>Antes de la próxima medición, compruebe que el registrador esté encendido y su cable conectado.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="237"/>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="239"/>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="239"/>
        <source>Update successful.</source>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="248"/>
        <source>Firmware update.</source>
        <translation>Actualización del firmware.</translation>
    </message>
    <message>
        <location filename="../loggers/DeviceDetectionManager.cpp" line="249"/>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Hubo un problema con la actualización. Reinicie el registrador manteniendo pulsado el botón de encendido hasta que el LED se ponga rojo. Luego suéltelo y vuelva a intentar la actualización.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="14"/>
        <source>Sampling Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="113"/>
        <source>Auto Sampling</source>
        <translation>Medición automática</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="136"/>
        <source>Event Based Time Measuring</source>
        <translation>Cronometraje con fotopuertas</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="289"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../forms/CExperimentModeDialog.ui" line="296"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="145"/>
        <source>Measurement</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="146"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="147"/>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="148"/>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="158"/>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="160"/>
        <source>At one gate</source>
        <translation>En una fotopuerta</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="162"/>
        <source>Between gates</source>
        <translation>Entre fotopuertas</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="164"/>
        <source>Pendulum (one gate)</source>
        <translation>Péndulo (una fotopuerta)</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="210"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="210"/>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="212"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../setup/ExperimentModeDialog.cpp" line="289"/>
        <source>Paramter cannot be negative.</source>
        <translation>El valor no puede ser negativo.</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="24"/>
        <source>not an http or https address</source>
        <translation>no es una dirección http ni https</translation>
    </message>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="53"/>
        <source>redirected to an address that is not allowed</source>
        <translation>redirigido a una dirección no permitida</translation>
    </message>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="59"/>
        <location filename="../sharing/FileDownLoader.cpp" line="98"/>
        <source>larger than %1 bytes</source>
        <translation>mayor de %1 bytes</translation>
    </message>
    <message>
        <location filename="../sharing/FileDownLoader.cpp" line="64"/>
        <source>no answer within the time-out</source>
        <translation>sin respuesta dentro del tiempo de espera</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="83"/>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="97"/>
        <source> Auto Detection</source>
        <translation> Detección automática</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="102"/>
        <location filename="../setup/FullSetupWindow.cpp" line="194"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="229"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="234"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="239"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="244"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="249"/>
        <location filename="../setup/FullSetupWindow.cpp" line="99"/>
        <source>Measurements</source>
        <translation>Magnitudes</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="254"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="259"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Plot</source>
        <translation>Curva</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="264"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="269"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Current Reading</source>
        <translation>Lectura actual</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="274"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="279"/>
        <location filename="../setup/FullSetupWindow.cpp" line="100"/>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="308"/>
        <source>Sampling</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="338"/>
        <source>Manual Values</source>
        <translation>Valores manuales</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="351"/>
        <source>Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="381"/>
        <source>X Axis Title</source>
        <translation>Título del eje X</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="404"/>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="434"/>
        <source>Set Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="451"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="498"/>
        <source>X Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <location filename="../forms/CFullSetupWindow.ui" line="541"/>
        <location filename="../setup/FullSetupWindow.cpp" line="102"/>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Configuración básica</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="89"/>
        <source>Full Setup</source>
        <translation>Configuración completa</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="195"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="286"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupWindow.cpp" line="286"/>
        <source>Sample</source>
        <translation>N.º de muestra</translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="17"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="19"/>
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="21"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="25"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/ExperimentLength.cpp" line="44"/>
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>%1 segundos</numerusform>
            <numerusform>%1 segundos</numerusform>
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
        <translation>Muy pocas muestras.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="90"/>
        <source>Invalid values.</source>
        <translation>Valores no válidos.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="93"/>
        <location filename="../analysis/FunctionResults.cpp" line="105"/>
        <source>Invalid values</source>
        <translation>Valores no válidos</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="96"/>
        <source>Out of range.</source>
        <translation>Fuera de rango.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="99"/>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>arccos está definido en [-1 , 1]</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="102"/>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>arcsin está definido en [-1 , 1]</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="108"/>
        <source>Power Curve</source>
        <translation>Curva potencial</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="109"/>
        <source>The data must be greater and not equal to zero</source>
        <translation>Los valores deben ser mayores que cero</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="112"/>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>El ajuste exponencial está definido en (0 , ∞) </translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="115"/>
        <source>Values must be greater than 0</source>
        <translation>Los valores deben ser mayores que 0</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="118"/>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>Estas muestras no determinan la curva: elija un grado menor o un intervalo más amplio.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="121"/>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>Estas muestras se tomaron a mano, sin intervalo de muestreo, así que no tienen espectro de frecuencias.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionResults.cpp" line="124"/>
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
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
        <translation>Integral</translation>
    </message>
    <message>
        <location filename="../analysis/SeriesAverager.cpp" line="85"/>
        <source>Avg</source>
        <translation>Prom</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="55"/>
        <source>Blood Pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="61"/>
        <source>Improper blood pressure measurement.</source>
        <translation>La medida de presión arterial no es válida.</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="182"/>
        <source>Systolic Pressure</source>
        <translation>Presión sistólica</translation>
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
        <translation>Presión diastólica</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="188"/>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>PAM (presión arterial media)</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="191"/>
        <source>Pulse:</source>
        <translation>Pulso:</translation>
    </message>
    <message>
        <location filename="../analysis/BloodPressureAnalysis.cpp" line="193"/>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="324"/>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="326"/>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Polinómica(%1)(%2)</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="328"/>
        <source>Power-Curve(%1)</source>
        <translation>Potencial(%1)</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitter.cpp" line="330"/>
        <source>Exponential-Curve</source>
        <translation>Exponencial</translation>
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
        <translation>Frecuencia</translation>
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
        <translation>de</translation>
    </message>
    <message>
        <location filename="../analysis/PhotogateTiming.cpp" line="102"/>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Compruebe que los datos mostrados correspondan a la magnitud y/o el método elegidos</translation>
    </message>
    <message>
        <location filename="../analysis/PhotogateTiming.cpp" line="103"/>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>La fotopuerta se tapó y se destapó sin tiempo medible: no se puede calcular ningún valor. Compruebe la frecuencia de muestreo de los datos.</translation>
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
        <translation>Propiedades del gráfico</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="31"/>
        <source>Plot</source>
        <translation>Curva</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="45"/>
        <source>Auto scale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="61"/>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="72"/>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="99"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="115"/>
        <source>Plot Style</source>
        <translation>Estilo de curva</translation>
    </message>
    <message>
        <location filename="../forms/CGraphProperties.ui" line="123"/>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="76"/>
        <source>none</source>
        <translation>ninguna</translation>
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
        <translation>micro</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="134"/>
        <source>The minimum is not a number.</source>
        <translation>El mínimo no es un número.</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="145"/>
        <source>The maximum is not a number.</source>
        <translation>El máximo no es un número.</translation>
    </message>
    <message>
        <location filename="../graph/GraphProperties.cpp" line="153"/>
        <source>The minimum must be below the maximum.</source>
        <translation>El mínimo debe ser menor que el máximo.</translation>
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
        <translation>¿Seguro que desea eliminar esta anotación?</translation>
    </message>
    <message>
        <location filename="../graph/GraphAxes.cpp" line="229"/>
        <location filename="../graph/GraphExporter.cpp" line="87"/>
        <location filename="../graph/GraphPainter.cpp" line="157"/>
        <location filename="../graph/GraphScaleChoosers.cpp" line="49"/>
        <source>Time</source>
        <translation>Tiempo</translation>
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
        <translation>Muestras</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="89"/>
        <source>Saving file failed.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="104"/>
        <source>Exporting the graph ...</source>
        <translation>Exportando el gráfico ...</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="104"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="130"/>
        <source>Cannot launch spreadsheet.</source>
        <translation>No se puede abrir la hoja de cálculo.</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="149"/>
        <location filename="../graph/GraphToolBar.cpp" line="65"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../graph/GraphWindow.cpp" line="176"/>
        <source>Are you sure you want to remove this plot?</source>
        <translation>¿Seguro que desea eliminar esta curva?</translation>
    </message>
    <message>
        <location filename="../graph/GraphReadouts.cpp" line="151"/>
        <source> Slope = </source>
        <translation> Pendiente = </translation>
    </message>
    <message>
        <location filename="../graph/GraphReadouts.cpp" line="223"/>
        <source>Area = </source>
        <translation>Área = </translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="52"/>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="53"/>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="54"/>
        <source>Autoscale</source>
        <translation>Autoescala</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="55"/>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="56"/>
        <source>Second Cursor</source>
        <translation>Segundo cursor</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="57"/>
        <source>Add Annotation</source>
        <translation>Añadir anotación</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="58"/>
        <source>Move Annotation</source>
        <translation>Mover anotación</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="59"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="60"/>
        <source>Copy Graph</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="61"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="62"/>
        <source>Predict</source>
        <translation>Predicción</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="63"/>
        <source>Add Prediction</source>
        <translation>Dibujar predicción</translation>
    </message>
    <message>
        <location filename="../graph/GraphToolBar.cpp" line="64"/>
        <source>Erase Prediction</source>
        <translation>Borrar predicción</translation>
    </message>
    <message>
        <location filename="../graph/GraphWindow.cpp" line="39"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <location filename="../forms/CHistoryWindow.ui" line="17"/>
        <location filename="../shell/HistoryWindow.cpp" line="88"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location filename="../shell/HistoryWindow.cpp" line="591"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../shell/HistoryWindow.cpp" line="591"/>
        <source>Are you sure you want to delete this data?</source>
        <translation>¿Seguro que desea borrar estos datos?</translation>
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
        <translation>Conectando...</translation>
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
        <translation>Conecte el registrador por USB antes de actualizar su firmware.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="126"/>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>El firmware solo se puede actualizar por USB. Conecte el registrador por USB y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="129"/>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>El registrador está ocupado. Detenga la medición y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="132"/>
        <source>The firmware file cannot be read.</source>
        <translation>No se puede leer el archivo de firmware.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="135"/>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>Este archivo de firmware no es para este modelo de registrador.</translation>
    </message>
    <message>
        <location filename="../loggers/LogicManagerCommands.cpp" line="138"/>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <location filename="../setup/ManualXValueDialog.cpp" line="27"/>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>Magnitud</translation>
    </message>
    <message>
        <location filename="../setup/ManualXValueDialog.cpp" line="28"/>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>– introduzca el siguiente valor</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <location filename="../forms/CMetersWindow.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../views/MetersWindow.cpp" line="50"/>
        <source>Meters</source>
        <translation>Medidores</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="17"/>
        <source>Current Setup Summary</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="134"/>
        <source>Sampling rate:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="141"/>
        <source>&amp;Rate</source>
        <translation>&amp;Frecuencia</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="153"/>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="160"/>
        <source>&amp;Duration</source>
        <translation>&amp;Duración</translation>
    </message>
    <message>
        <location filename="../forms/CMinimalSetupWindow.ui" line="212"/>
        <source>Full Setup &gt;&gt;</source>
        <translation>Configuración completa &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <location filename="../sensors/SensorInfo.cpp" line="289"/>
        <location filename="sensor_catalogue_texts.h" line="396"/>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="6"/>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Vacío</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="7"/>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Voltaje</translation>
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
        <translation>Luz</translation>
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
        <translation>Micrófono</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="21"/>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Aceleración</translation>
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
        <translation>Corriente</translation>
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
        <translation>Temperatura</translation>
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
        <translation>Pulso (ejercicio)</translation>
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
        <translation>Caudal</translation>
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
        <translation>Presión</translation>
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
        <translation>ECG</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="64"/>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Distancia</translation>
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
        <translation>Velocidad (alejándose)</translation>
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
        <translation>Aceleración (alejándose)</translation>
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
        <translation>Velocidad (acercándose)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="72"/>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Aceleración (acercándose)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="73"/>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Humedad 5%</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="74"/>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Humedad</translation>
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
        <translation>EEG</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="78"/>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Oxígeno DO2</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="79"/>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Pulso</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="80"/>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Conductividad</translation>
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
        <translation>Espirómetro</translation>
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
        <translation>Contador Geiger</translation>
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
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="92"/>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Volumen</translation>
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
        <translation>0 - 1023 * Volumen de gota</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="95"/>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Velocidad del viento</translation>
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
        <translation>Dirección del viento</translation>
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
        <translation>Polea inteligente</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="107"/>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Velocidad</translation>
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
        <translation>ilimitado</translation>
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
        <translation>Colorímetro</translation>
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
        <translation>Fuerza</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="114"/>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Fuerza, tirar positivo</translation>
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
        <translation>Fuerza, empujar positivo</translation>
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
        <translation>Campo magnético</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="123"/>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético</translation>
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
        <translation>Humedad 2%</translation>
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
        <translation>Oxígeno O2</translation>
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
        <translation>Lluvia</translation>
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
        <translation>Movimiento giratorio</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="148"/>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Ángulo</translation>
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
        <translation>Velocidad angular</translation>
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
        <translation>Aceleración angular</translation>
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
        <translation>0 - 0.0785 * Diámetro²</translation>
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
        <translation>Sonido</translation>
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
        <translation>Carga</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="177"/>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Carga ±0.25</translation>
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
        <translation>Luz-150K</translation>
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
        <translation>Luz-6000</translation>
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
        <translation>Luz-600</translation>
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
        <translation>Turbidez</translation>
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
        <translation>Humedad del suelo</translation>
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
        <translation>Carga ±0.025</translation>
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
        <translation>Presión arterial</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="197"/>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Presión del manguito</translation>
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
        <translation>Campo magnético 2 ejes</translation>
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
        <translation>Sonido 45-80dB</translation>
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
        <translation>Oxígeno</translation>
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
        <translation>Sonido 65-110dB</translation>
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
        <translation>Temperatura superficial</translation>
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
        <translation>Aceleración X</translation>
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
        <translation>Aceleración Y</translation>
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
        <translation>Fotopuerta</translation>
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
        <translation>Voltaje ±30V</translation>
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
        <translation>Cuentas totales</translation>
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
        <translation>Cuentas por minuto</translation>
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
        <translation>Cuentas por segundo</translation>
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
        <translation>Fuerza ±10N</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="346"/>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>Fuerza ±50N</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="371"/>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Sensible</translation>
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
        <translation>Campo magnético 3 ejes</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="386"/>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Campo magnético 2 ejes</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="387"/>
        <source>Ammonium</source>
        <translation>Amonio</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="388"/>
        <source>Bromide</source>
        <translation>Bromuro</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="389"/>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="390"/>
        <source>Chloride</source>
        <translation>Cloruro</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="391"/>
        <source>Fluoride</source>
        <translation>Fluoruro</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="392"/>
        <source>Lead</source>
        <translation>Plomo</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="393"/>
        <source>Nitrate</source>
        <translation>Nitrato</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="394"/>
        <source>Potassium</source>
        <translation>Potasio</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="395"/>
        <source>Sodium</source>
        <translation>Sodio</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <location filename="../forms/CSetupSummaryMeasurement.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="275"/>
        <source>Trigger Sensor</source>
        <translation>Sensor de disparo</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="277"/>
        <source>Zero Set</source>
        <translation>Puesto a cero</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <location filename="../forms/CSetupSummaryRow.ui" line="20"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="103"/>
        <source>Sensor Port</source>
        <translation>Puerto del sensor</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="107"/>
        <location filename="../setup/SetupSummaryRow.cpp" line="148"/>
        <source>Port Number</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <location filename="../setup/SetupSummaryRow.cpp" line="110"/>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="15"/>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="16"/>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="17"/>
        <source>Every 10 minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="18"/>
        <source>Every minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="19"/>
        <source>Every 10 seconds</source>
        <translation>Cada 10 segundos</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="20"/>
        <source>Every second</source>
        <translation>Cada segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="21"/>
        <source>10 samples per second</source>
        <translation>10 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="22"/>
        <source>25 samples per second</source>
        <translation>25 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="23"/>
        <source>50 samples per second</source>
        <translation>50 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="24"/>
        <source>100 samples per second</source>
        <translation>100 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="25"/>
        <source>500 samples per second</source>
        <translation>500 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="26"/>
        <source>1000 samples per second</source>
        <translation>1000 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="27"/>
        <source>10000 samples per second</source>
        <translation>10000 muestras por segundo</translation>
    </message>
    <message>
        <location filename="../setup/SetupRateChoices.cpp" line="28"/>
        <source>100000 samples per second</source>
        <translation>100000 muestras por segundo</translation>
    </message>
    <message numerus="yes">
        <location filename="../setup/SetupRateChoices.cpp" line="35"/>
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n muestra por segundo</numerusform>
            <numerusform>%n muestras por segundo</numerusform>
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
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../loggers/sondrel/SondrelRunTracker.cpp" line="583"/>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>No se pudieron leer los datos guardados en el registrador y no se descargó nada. Vuelva a intentar la descarga.</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <location filename="../views/TableDelegate.cpp" line="68"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../views/TableDelegate.cpp" line="294"/>
        <source>Only real numbers can be inserted to table</source>
        <translation>En la tabla solo se pueden introducir números reales</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <location filename="../views/TableModel.cpp" line="29"/>
        <source>Time (mm:ss)</source>
        <translation>Tiempo (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <location filename="../forms/CTableWindow.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/CTableWindow.ui" line="158"/>
        <source>CheckBox</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <location filename="../views/TableToolBar.cpp" line="26"/>
        <location filename="../views/TableWindow.cpp" line="553"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../views/TablePrinter.cpp" line="110"/>
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="67"/>
        <source>Table Window</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="182"/>
        <source>Track Data</source>
        <translation>Seguir los datos</translation>
    </message>
    <message>
        <location filename="../views/TableToolBar.cpp" line="25"/>
        <source>Font Settings</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="297"/>
        <source>Samples</source>
        <translation>N.º de muestra</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="297"/>
        <location filename="../views/TableWindow.cpp" line="775"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="434"/>
        <source>Remove column?</source>
        <translation>¿Quitar la columna?</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="671"/>
        <source>Change Column Font</source>
        <translation>Cambiar la fuente de la columna</translation>
    </message>
    <message>
        <location filename="../views/TableWindow.cpp" line="672"/>
        <source>Remove Column</source>
        <translation>Quitar columna</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="81"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="83"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="85"/>
        <source>Move Axis</source>
        <translation>Mover ejes</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="87"/>
        <source>Show Axes</source>
        <translation>Mostrar ejes</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="89"/>
        <source>Set Axis Angle</source>
        <translation>Ángulo de los ejes</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="91"/>
        <source>Set Object</source>
        <translation>Elegir objeto</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="92"/>
        <source>Start Tracking</source>
        <translation>Iniciar seguimiento</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="96"/>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Seguimiento automático/manual</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="100"/>
        <source>Previous Frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="102"/>
        <source>Next Frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisControls.cpp" line="107"/>
        <source>Track Object:</source>
        <translation>Objeto seguido:</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="133"/>
        <source>Open Video File</source>
        <translation>Abrir archivo de vídeo</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="134"/>
        <source>Video Files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="139"/>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>El nombre del archivo que intenta abrir contiene caracteres no permitidos. Cambie el nombre del archivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="148"/>
        <source>Loading video file failed...</source>
        <translation>No se pudo cargar el archivo de vídeo...</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="160"/>
        <source>Video file not found.</source>
        <translation>No se encontró el archivo de vídeo.</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="198"/>
        <source>Loading video file failed </source>
        <translation>No se pudo cargar el archivo de vídeo </translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="199"/>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>No se pudo cargar el archivo de vídeo. Instale los códecs adecuados para este archivo.</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="200"/>
        <source>Video Analysis</source>
        <translation>Análisis de vídeo</translation>
    </message>
    <message>
        <location filename="../video/VideoTrackingRun.cpp" line="27"/>
        <source>Video Analysis </source>
        <translation>Análisis de vídeo </translation>
    </message>
    <message>
        <location filename="../video/VideoTrackingRun.cpp" line="35"/>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <location filename="../video/VideoTrackingRun.cpp" line="37"/>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="645"/>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>No se pudo copiar el vídeo junto al archivo del espacio de trabajo: %1</translation>
    </message>
    <message>
        <location filename="../video/VideoAnalysisWindow.cpp" line="679"/>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>El espacio de trabajo nombra un vídeo que no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="48"/>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="88"/>
        <source>start recording</source>
        <translation>iniciar grabación</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="94"/>
        <source>Run Experiment</source>
        <translation>Iniciar medición</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="100"/>
        <source>play</source>
        <translation>reproducir</translation>
    </message>
    <message>
        <location filename="../forms/CVideoWindow.ui" line="111"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="52"/>
        <source>Synced Video</source>
        <translation>Vídeo sincronizado</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="93"/>
        <source>camera unavailable</source>
        <translation>cámara no disponible</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="190"/>
        <location filename="../video/VideoWindow.cpp" line="245"/>
        <source>Recording error</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="190"/>
        <source>The video cannot be recorded in %1.</source>
        <translation>No se puede grabar el vídeo en %1.</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="195"/>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="201"/>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="239"/>
        <source>Camera error</source>
        <translation>Error de la cámara</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="50"/>
        <location filename="../shell/AnalysisCommands.cpp" line="64"/>
        <location filename="../shell/SharingCommands.cpp" line="46"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="65"/>
        <location filename="../shell/AnalysisCommands.cpp" line="93"/>
        <location filename="../shell/AnalysisCommands.cpp" line="106"/>
        <source>Please select plot.</source>
        <translation>Seleccione una curva.</translation>
    </message>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="105"/>
        <source>Please place two cursors on a plot.</source>
        <translation>Coloque dos cursores sobre una curva.</translation>
    </message>
    <message>
        <location filename="../shell/AnalysisCommands.cpp" line="126"/>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>Con sus datos se creará ahora un gráfico de la transformada de Fourier. Para ver los datos originales, arrastre la medición original a un gráfico nuevo.</translation>
    </message>
    <message>
        <location filename="../shell/FileCommands.cpp" line="181"/>
        <source>%1 can be opened once the run has ended.</source>
        <translation>%1 podrá abrirse cuando termine la medición.</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="95"/>
        <source>Velmo may not open the logger&apos;s port %1 (permission denied).

To fix it, add your user account &quot;%2&quot; to the group &quot;%3&quot;, which owns the port, for example in a terminal with:
    %4
then log out and log in again, and choose Connect in the Logger menu.</source>
        <translation>Velmo no tiene permiso para abrir el puerto %1 del registrador (permiso denegado).

Para solucionarlo, añada su cuenta de usuario «%2» al grupo «%3», propietario del puerto, por ejemplo en un terminal con:
    %4
luego cierre la sesión, vuelva a iniciarla y elija Conectar en el menú Registrador.</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="102"/>
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>El puerto %1 del registrador lo está usando otro programa, así que Velmo no puede abrirlo.

Cierre el otro programa (por ejemplo, un programa de terminal u otro Velmo) y luego elija Conectar en el menú Registrador.</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="111"/>
        <source>Logger has not been detected</source>
        <translation>No se ha detectado ningún registrador</translation>
    </message>
    <message>
        <location filename="../shell/LoggerProgress.cpp" line="24"/>
        <location filename="../shell/LoggerProgress.cpp" line="47"/>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Descargando...</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="156"/>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <location filename="../shell/LoggerPresence.cpp" line="157"/>
        <source>Update successful.</source>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <location filename="../shell/SharingCommands.cpp" line="47"/>
        <source>No plots</source>
        <translation>No hay curvas</translation>
    </message>
    <message>
        <location filename="../shell/HelpCommands.cpp" line="37"/>
        <location filename="../shell/HelpCommands.cpp" line="45"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../shell/HelpCommands.cpp" line="38"/>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>No se encuentran las páginas de ayuda. Velmo las busca en la carpeta «%1»; vuelva a instalar Velmo para recuperarlas.</translation>
    </message>
    <message>
        <location filename="../shell/HelpCommands.cpp" line="46"/>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>No se pudo iniciar ningún programa para mostrar la página de ayuda. Abra «%1» en un navegador web.</translation>
    </message>
    <message>
        <location filename="../shell/RunController.cpp" line="154"/>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <location filename="../shell/RunController.cpp" line="155"/>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>El registrador no pudo iniciar la medición. Vuelva a conectar el registrador.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="430"/>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>Lo sentimos, su versión de Velmo no admite este archivo.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="109"/>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>El archivo contiene más de %1 mediciones; solo se importaron las primeras %1.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="121"/>
        <source>A series outside any run was passed over.</source>
        <translation>Se omitió una serie que no pertenecía a ninguna medición.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="125"/>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>El archivo contiene más de %1 series; solo se importaron las primeras %1.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="142"/>
        <source>Values outside any series were passed over.</source>
        <translation>Se omitieron valores que no pertenecían a ninguna serie.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="151"/>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>Una serie contiene menos valores de los que indica el archivo; se importaron los que hay.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="422"/>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="426"/>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>No es un archivo de datos del formato antiguo de Velmo.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="513"/>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>Un registro en el byte %1 tiene una longitud no válida (%2).</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="553"/>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>Este archivo no se puede abrir: lo escribió una versión antigua de Velmo en una forma que esta versión no lee. Póngase en contacto con el soporte de Velmo.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="569"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="375"/>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="581"/>
        <source>The open workspace was left as it was.</source>
        <translation>El espacio de trabajo abierto se ha dejado como estaba.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="584"/>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 supera los %2 MB, más de lo que puede contener un archivo de datos del formato antiguo de Velmo. %3</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="595"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="400"/>
        <source>Opening %1 ...</source>
        <translation>Abriendo %1 ...</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="606"/>
        <source>%1 could not be read: %2 %3</source>
        <translation>No se pudo leer %1: %2 %3</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="610"/>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 no se importó. %2
%3</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="624"/>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 está dañado. Se ha importado lo que se pudo leer:</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="713"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="470"/>
        <source>The runs and series could not be opened.</source>
        <translation>No se pudieron abrir las mediciones y las series.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="746"/>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>Una serie contiene más valores X que Y, o al revés; se omitieron los valores sin pareja.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="755"/>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>Una serie contiene valores X sin valores Y; se omitieron.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceImport.cpp" line="758"/>
        <source>There was not enough memory for every value.</source>
        <translation>No hubo memoria suficiente para todos los valores.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="409"/>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 no es un archivo de espacio de trabajo de Velmo. El espacio de trabajo abierto se ha dejado como estaba.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="421"/>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 está dañado. Se ha abierto lo que se pudo leer:</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="445"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="523"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="544"/>
        <source>The file ends inside a record.</source>
        <translation>El archivo termina en medio de un registro.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="454"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="462"/>
        <source>The file holds records of another format.</source>
        <translation>El archivo contiene registros de otro formato.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="479"/>
        <source>A run whose keys clash with others was left out.</source>
        <translation>Se omitió una medición cuyas claves coinciden con otras.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="480"/>
        <source>A series whose keys clash with others was left out.</source>
        <translation>Se omitió una serie cuyas claves coinciden con otras.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="484"/>
        <source>A run could not be read completely.</source>
        <translation>No se pudo leer completa una medición.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="484"/>
        <source>A series could not be read completely.</source>
        <translation>No se pudo leer completa una serie.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="491"/>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>El archivo contiene más de %1 ventanas; solo se abrieron las primeras %1.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="497"/>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>El archivo contiene una ventana de un tipo que esta versión de Velmo no puede abrir.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="502"/>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="515"/>
        <source>A window could not be read completely.</source>
        <translation>No se pudo leer completa una ventana.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="89"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="94"/>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="99"/>
        <source>Part of the workspace could not be stored.</source>
        <translation>No se pudo guardar una parte del espacio de trabajo.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="107"/>
        <source>%1 could not be written completely: the disk may be full or failing. The file that was there is as it was.</source>
        <translation>No se pudo escribir %1 completo: puede que el disco esté lleno o dañado. El archivo que había sigue como estaba.</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="119"/>
        <source>Saving %1 ...</source>
        <translation>Guardando %1 ...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="26"/>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="59"/>
        <source>Choose measurement:</source>
        <translation>Elija la magnitud:</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="71"/>
        <source>Wheel Radius</source>
        <translation>Radio de la rueda</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="85"/>
        <source>Real Reading</source>
        <translation>Lectura real</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="95"/>
        <source>Measured Reading</source>
        <translation>Lectura medida</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="103"/>
        <source>Point 1:</source>
        <translation>Punto 1:</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="181"/>
        <source>Point 2:</source>
        <translation>Punto 2:</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="262"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="272"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../forms/CalibrationDialog.ui" line="289"/>
        <location filename="../setup/CalibrationDialog.cpp" line="286"/>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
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
        <translation>23.8mm (verde)</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="184"/>
        <source>31.8mm (Black)</source>
        <translation>31.8mm (negra)</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="211"/>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="278"/>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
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
        <translation>Introduzca un valor real</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="478"/>
        <source>The value is out of range</source>
        <translation>El valor está fuera de rango</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="478"/>
        <source>Sensor Range is:</source>
        <translation>El rango del sensor es:</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="479"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="537"/>
        <source>Illegal values.</source>
        <translation>Valores no permitidos.</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="542"/>
        <source>The measured values cannot be the same.</source>
        <translation>Los valores medidos no pueden ser iguales.</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="548"/>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>Para este sensor, los valores reales no pueden ser negativos.</translation>
    </message>
    <message>
        <location filename="../setup/CalibrationDialog.cpp" line="619"/>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>Para calibrar otra magnitud se eliminará la calibración del sensor. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="14"/>
        <source>Curve Fit</source>
        <translation>Ajuste de curva</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="89"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="60"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="128"/>
        <source>Curve fit :</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="142"/>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="147"/>
        <source>Polynomial</source>
        <translation>Polinómico</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="152"/>
        <source>Power</source>
        <translation>Potencial</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="157"/>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <location filename="../forms/CurveFitDialog.ui" line="176"/>
        <source>Order :</source>
        <translation>Grado:</translation>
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
        <translation>Ajuste de curva - %1</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitDialog.cpp" line="53"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../analysis/CurveFitDialog.cpp" line="53"/>
        <source>Please select plot.</source>
        <translation>Seleccione una curva.</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <location filename="../shell/CustomRunButton.cpp" line="45"/>
        <source>Take a sample</source>
        <translation>Tomar una muestra</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <location filename="../forms/DataBranchEditor.ui" line="51"/>
        <source>sensor</source>
        <translation>sensor</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="26"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="38"/>
        <source>GroupBox</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="50"/>
        <location filename="../forms/Dialog_printTable.ui" line="63"/>
        <source>RadioButton</source>
        <translation>Botón de opción</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="94"/>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../forms/Dialog_printTable.ui" line="133"/>
        <location filename="../forms/Dialog_printTable.ui" line="140"/>
        <location filename="../forms/Dialog_printTable.ui" line="147"/>
        <source>PushButton</source>
        <translation>Botón</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="12"/>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="23"/>
        <source>Print Type</source>
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="24"/>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="25"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="26"/>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="32"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="33"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../views/TablePrintDialog.cpp" line="34"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="26"/>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="50"/>
        <source>Drop Volume</source>
        <translation>Volumen de gota</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="68"/>
        <source>Drop Volume (mL):</source>
        <translation>Volumen de gota (mL):</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="122"/>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="161"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../forms/DropCounterCalibration.ui" line="190"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../setup/DropCounterCalibration.cpp" line="56"/>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <location filename="../setup/DropCounterCalibration.cpp" line="56"/>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <location filename="../forms/FullSetupCalibrateColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupCalibrateColumn.ui" line="92"/>
        <source>Set</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <location filename="../forms/FullSetupMeasurementsColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupMeasurementsColumn.cpp" line="62"/>
        <source>Set &gt;</source>
        <translation>Más &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <location filename="../setup/FullSetupSensorNameColumn.cpp" line="146"/>
        <source>ISE amplifier</source>
        <translation>Amplificador ISE</translation>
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
        <translation>El registrador no confirmó el nuevo rango. Compruebe la conexión con el registrador y vuelva a elegir el rango.</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <location filename="../setup/FullSetupSensorScaleColumn.cpp" line="121"/>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>No aceptado: introduzca números, con el límite inferior menor que el superior</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <location filename="../forms/FullSetupSetZeroColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupSetZeroColumn.ui" line="40"/>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="91"/>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupSetZeroColumn.ui" line="56"/>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="55"/>
        <source>Set</source>
        <translation>A cero</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="55"/>
        <source>Reset</source>
        <translation>Anular</translation>
    </message>
    <message>
        <location filename="../setup/FullSetupSetZeroColumn.cpp" line="99"/>
        <source>N/A</source>
        <translation>–</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/FullSetupTriggerColumn.ui" line="86"/>
        <source>Set</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="6"/>
        <source>Math Function</source>
        <translation>Función matemática</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="11"/>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="13"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="15"/>
        <source>Unit:</source>
        <translation>Unidad:</translation>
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
        <translation>Restablecer funciones en vivo</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="41"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../forms/FunctionsDialog.ui" line="42"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="62"/>
        <source>Absolute</source>
        <translation>Valor absoluto</translation>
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
        <translation>Sumar</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="65"/>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="66"/>
        <source>Arccosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="67"/>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), argumento en radianes</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="68"/>
        <source>Arcsine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="69"/>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), argumento en radianes</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="70"/>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="71"/>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C), argumento en radianes</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="72"/>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="73"/>
        <source>G1 minus first sampling point value</source>
        <translation>G1 menos el valor de la primera muestra</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="74"/>
        <source>Derivative</source>
        <translation>Derivada</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="75"/>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="76"/>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="77"/>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="78"/>
        <source>Envelope (lower)</source>
        <translation>Envolvente (inferior)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="79"/>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Envolvente inferior de G1 con una tolerancia de A valores</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="81"/>
        <source>Envelope (upper)</source>
        <translation>Envolvente (superior)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="82"/>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Envolvente superior de G1 con una tolerancia de A valores</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="84"/>
        <source>Exp.</source>
        <translation>Exp.</translation>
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
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="87"/>
        <source>District Fourier Transform of G1</source>
        <translation>Transformada discreta de Fourier de G1</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="88"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="512"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="89"/>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Calcula la frecuencia de G1 (mínimo A valores por ciclo)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="91"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="516"/>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="92"/>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * suma de G1 * dt)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="93"/>
        <source>Kinetic Energy</source>
        <translation>Energía cinética</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="94"/>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="95"/>
        <source>Linear</source>
        <translation>Lineal</translation>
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
        <translation>Multiplicar</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="102"/>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="103"/>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Cuadrática (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="104"/>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="105"/>
        <source>Reciprocal (1/X)</source>
        <translation>Inversa (1/X)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="106"/>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="107"/>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="108"/>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sin(B * G1 + C), argumento en radianes</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="109"/>
        <source>Square (X²)</source>
        <translation>Cuadrado (X²)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="110"/>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="111"/>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="112"/>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="113"/>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="114"/>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="115"/>
        <source>Tan</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="116"/>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C), argumento en radianes</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="117"/>
        <source>Blood Pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="118"/>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Calcula a partir de G1: presión sistólica, diastólica, PAM y pulso</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="261"/>
        <location filename="../analysis/FunctionsDialog.cpp" line="286"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="286"/>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="287"/>
        <source>input:</source>
        <translation>entrada:</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="405"/>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="405"/>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Entrada válida: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; y &apos;-&apos;</translation>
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
        <translation>Dividir</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="497"/>
        <source>LowerEnvelope</source>
        <translation>EnvolventeInf</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="501"/>
        <source>UpperEnvelope</source>
        <translation>EnvolventeSup</translation>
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
        <translation>Multiplicar</translation>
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
        <translation>Restar</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="557"/>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="560"/>
        <source>Blood pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="652"/>
        <source>Online function</source>
        <translation>Función en vivo</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="656"/>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>No se pueden añadir funciones en vivo mientras hay una medición en curso.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="666"/>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>Una función en vivo toma todas sus fuentes de las entradas: elija una entrada para cada fuente.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="672"/>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>Esta función no se puede calcular durante una medición: aplíquela a la medición guardada.</translation>
    </message>
    <message>
        <location filename="../analysis/FunctionsDialog.cpp" line="677"/>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>¡Ya se muestran las 10 funciones en vivo permitidas como máximo!</translation>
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
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="75"/>
        <source>Login name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="85"/>
        <source>Login password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="141"/>
        <location filename="../sharing/KelvoraDialog.cpp" line="56"/>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../forms/KelvoraDialog.ui" line="164"/>
        <location filename="../sharing/KelvoraDialog.cpp" line="57"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="37"/>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="38"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="73"/>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="102"/>
        <source>Network error.</source>
        <translation>Error de red.</translation>
    </message>
    <message>
        <location filename="../sharing/KelvoraDialog.cpp" line="102"/>
        <source>Authentification failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <location filename="../sharing/MaiaObject.cpp" line="411"/>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>error de análisis: respuesta XML-RPC no válida, no se ajusta al formato XML-RPC.</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="148"/>
        <source>transport error: no http or https address for the service</source>
        <translation>error de transporte: el servicio no tiene dirección http ni https</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="155"/>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>parámetros de método no válidos: no se puede enviar un valor de tipo %1</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="164"/>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>parámetros de método no válidos: el parámetro %1 contiene un carácter que XML no puede transmitir</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="268"/>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>error de transporte: respuesta mayor de %1 bytes</translation>
    </message>
    <message>
        <location filename="../sharing/MaiaXmlRpcClient.cpp" line="272"/>
        <source>transport error: no answer within %1 ms</source>
        <translation>error de transporte: sin respuesta en %1 ms</translation>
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
        <translation>Herramientas</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="49"/>
        <location filename="../shell/MainWindow.cpp" line="207"/>
        <source>Work Space</source>
        <translation>Esp. de trabajo</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="50"/>
        <location filename="../shell/MainWindow.cpp" line="208"/>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="55"/>
        <location filename="../shell/MainWindow.cpp" line="119"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="152"/>
        <source>Experiment Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="87"/>
        <location filename="../shell/MainActions.cpp" line="99"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="90"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="94"/>
        <location filename="../shell/MainActions.cpp" line="102"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="105"/>
        <source>&amp;Save As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="116"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="117"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="118"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="119"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="120"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="129"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="132"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="135"/>
        <source>Sondrel Update</source>
        <translation>Actualizar Sondrel</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="139"/>
        <location filename="../shell/MainActions.cpp" line="256"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="141"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="146"/>
        <source>History Window</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="150"/>
        <source>Setup Window</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="161"/>
        <source>Graph Window</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="162"/>
        <source>Table Window</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="163"/>
        <source>Meter Window</source>
        <translation>Medidores</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="164"/>
        <source>Calculator Window</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="166"/>
        <source>notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="167"/>
        <source>Video Analysis Window</source>
        <translation>Análisis de vídeo</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="176"/>
        <source>Align to Grid</source>
        <translation>Alinear a la cuadrícula</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="189"/>
        <source>Curve fit</source>
        <translation>Ajuste de curva</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="190"/>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="191"/>
        <source>Math functions</source>
        <translation>Funciones matemáticas</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="192"/>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="193"/>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="194"/>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="195"/>
        <source>Photogate</source>
        <translation>Fotopuerta</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="206"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="209"/>
        <source>Samples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="214"/>
        <source>Login to Kelvora</source>
        <translation>Iniciar sesión en Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="218"/>
        <source>Upload to Kelvora</source>
        <translation>Subir a Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="221"/>
        <source>Stop uploading to Kelvora</source>
        <translation>Detener la subida a Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="227"/>
        <source>Online Upload to Kelvora</source>
        <translation>Subida en vivo a Kelvora</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="253"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="254"/>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="255"/>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="261"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../shell/MainActions.cpp" line="266"/>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="251"/>
        <source>Logger is running, do you want to stop?</source>
        <translation>El registrador está midiendo. ¿Desea detenerlo?</translation>
    </message>
    <message>
        <location filename="../shell/FileCommands.cpp" line="86"/>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="281"/>
        <source>Video tracking is in progress.</source>
        <translation>El seguimiento de vídeo está en curso.</translation>
    </message>
    <message>
        <location filename="../shell/ProgramStart.cpp" line="118"/>
        <source>Velmo is already running.</source>
        <translation>Velmo ya se está ejecutando.</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="42"/>
        <location filename="../shell/ShellLogicHost.cpp" line="86"/>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="43"/>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>Imágenes de firmware (*.bin *.img);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="79"/>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>El registrador tiene el firmware %1.%2. ¿Escribir en él el firmware %3.%4?
Mantenga el registrador conectado hasta que termine la actualización.</translation>
    </message>
    <message>
        <location filename="../shell/ShellLogicHost.cpp" line="93"/>
        <source>Download incomplete</source>
        <translation>Descarga incompleta</translation>
    </message>
    <message>
        <location filename="../shell/FileCommands.cpp" line="163"/>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <location filename="../forms/MinimalSetupColorColumn.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>El cambio se aplicará al reiniciar Velmo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../core/DataManager.cpp" line="118"/>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Medición</translation>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="48"/>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="49"/>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>Operador desconocido</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="50"/>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>Función desconocida</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="51"/>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Falta un paréntesis</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="52"/>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Paréntesis sin cerrar</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="53"/>
        <location filename="../views/FormulaParser.cpp" line="56"/>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Falta un operando</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="54"/>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>Falta un operando</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="55"/>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>Falta una operación</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="57"/>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Falta el operando de la función</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="58"/>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Falta el paréntesis de la función</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="59"/>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para el factorial</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="60"/>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para la raíz</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="61"/>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para ln</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="62"/>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para log</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="63"/>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para la inversa</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="64"/>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <location filename="../views/FormulaParser.cpp" line="65"/>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>No es un número</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="98"/>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Velocidad del viento</translation>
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
        <translation>nudos</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="102"/>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173 nudos</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="236"/>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="237"/>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético ±10</translation>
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
        <translation>Campo magnético ±0.2</translation>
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
        <translation>Vacío</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="247"/>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Voltaje</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="248"/>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Voltaje ±25</translation>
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
        <translation>Voltaje ±10</translation>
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
        <translation>Voltaje ±1</translation>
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
        <translation>Giro</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="257"/>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>Pulso en ejercicio</translation>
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
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="261"/>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>Amplificador ISE</translation>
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
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="264"/>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>Carga electrostática</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="265"/>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>Carga electrostática</translation>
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
        <translation>Carga electrostática</translation>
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
        <translation>Oxígeno disuelto</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="271"/>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>Oxígeno disuelto</translation>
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
        <translation>Temperatura (oxígeno disuelto)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="275"/>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (oxígeno disuelto)</translation>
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
        <translation>Conductividad </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="279"/>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>Conductividad</translation>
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
        <translation>Temperatura (conductividad)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="283"/>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (conductividad)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="284"/>
        <source>EKG</source>
        <comment>Sensors List</comment>
        <translation>EKG</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="285"/>
        <source>EKG</source>
        <comment>sensors List</comment>
        <translation>EKG</translation>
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
        <translation>Acelerómetro eje X </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="288"/>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>Acelerómetro eje X</translation>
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
        <translation>Acelerómetro eje Y </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="292"/>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>Acelerómetro eje Y</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="293"/>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>Acelerómetro eje Z </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="294"/>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>Acelerómetro eje Z</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="295"/>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="296"/>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>Distancia m</translation>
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
        <translation>Distancia cm</translation>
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
        <translation>Velocidad</translation>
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
        <translation>Aceleración</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="309"/>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>Humedad</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="313"/>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura</translation>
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
        <translation>Salinidad </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="320"/>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>Salinidad</translation>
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
        <translation>Temperatura (salinidad)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="323"/>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (salinidad)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="324"/>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>Anemómetro</translation>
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
        <translation>Velocidad 4 - 280km/h</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="327"/>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Dirección del viento</translation>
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
        <translation>Etanol </translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="339"/>
        <source>Ethanol</source>
        <comment>sensors List</comment>
        <translation>Etanol</translation>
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
        <translation>Temperatura (etanol)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="342"/>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (etanol)</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="347"/>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético 2 ejes</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="348"/>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 2 ejes X</translation>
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
        <translation>Campo magnético 2 ejes Y</translation>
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
        <translation>Campo magnético 3 ejes</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="354"/>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 3 ejes X</translation>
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
        <translation>Campo magnético 3 ejes Y</translation>
    </message>
    <message>
        <location filename="sensor_catalogue_texts.h" line="357"/>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 3 ejes Z</translation>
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
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="54"/>
        <source>Velmo Files</source>
        <translation>Archivos de Velmo</translation>
    </message>
    <message>
        <location filename="../graph/GraphExporter.cpp" line="66"/>
        <source>Save CSV File</source>
        <translation>Guardar archivo CSV</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="262"/>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <location filename="../video/VideoWindow.cpp" line="263"/>
        <source>video Files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="339"/>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceLoader.cpp" line="344"/>
        <source>Velmo files</source>
        <translation>Archivos de Velmo</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="49"/>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <location filename="../shell/workspace/WorkspaceSaver.cpp" line="54"/>
        <source>pvw Files</source>
        <translation>Archivos pvw</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <location filename="../forms/SensorScaleSetupColumn.ui" line="32"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/SensorScaleSetupColumn.ui" line="47"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../forms/SensorScaleSetupColumn.ui" line="52"/>
        <source>From - to</source>
        <translation>Desde - hasta</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="14"/>
        <location filename="../analysis/StatisticsDialog.cpp" line="47"/>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="30"/>
        <source>Average :</source>
        <translation>Promedio:</translation>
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
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="58"/>
        <source>Median :</source>
        <translation>Mediana:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="86"/>
        <source>StDev :</source>
        <translation>Desv. típ.:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="114"/>
        <source>Min :</source>
        <translation>Mín:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="142"/>
        <source>Max :</source>
        <translation>Máx:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="170"/>
        <source>Sum :</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="198"/>
        <source>Area :</source>
        <translation>Área:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="226"/>
        <source>Samples :</source>
        <translation>Muestras:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="254"/>
        <source>Rate :</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <location filename="../forms/StatisticsDialog.ui" line="288"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="47"/>
        <source>Statistics - %1</source>
        <translation>Estadística - %1</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="67"/>
        <source>%1 (population: divided by n)</source>
        <translation>%1 (población: dividido entre n)</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="80"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../analysis/StatisticsDialog.cpp" line="82"/>
        <source>Samples per second</source>
        <translation>Muestras por segundo</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <location filename="../forms/TimingWizard.ui" line="8"/>
        <location filename="../analysis/TimingWizard.cpp" line="70"/>
        <location filename="../analysis/TimingWizard.cpp" line="114"/>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Asistente de cronometraje: paso 1 de 2 - magnitud</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="14"/>
        <source>What do you want to messure?</source>
        <translation>¿Qué desea medir?</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="16"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="17"/>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="18"/>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>At one gate</source>
        <translation>En una fotopuerta</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>Between gates</source>
        <translation>Entre fotopuertas</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>Pendulum (one gate)</source>
        <translation>Péndulo (una fotopuerta)</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="26"/>
        <source>Collission (two gates)</source>
        <translation>Choque (dos fotopuertas)</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="29"/>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <location filename="../forms/TimingWizard.ui" line="31"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="77"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="78"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="79"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="80"/>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="100"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="100"/>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="105"/>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Asistente de cronometraje: paso 2 de 2 - método</translation>
    </message>
    <message>
        <location filename="../analysis/TimingWizard.cpp" line="178"/>
        <source>No suitable plot !</source>
        <translation>¡No hay ninguna curva adecuada!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="32"/>
        <source>Triggering</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="42"/>
        <source>Delay sampling for</source>
        <translation>Retrasar el muestreo</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="49"/>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="70"/>
        <source>Start sampling when</source>
        <translation>Iniciar el muestreo cuando</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="92"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../forms/TriggerDialog.ui" line="99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="42"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="42"/>
        <source>Above level</source>
        <translation>supere el nivel</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="42"/>
        <source>Below level</source>
        <translation>baje del nivel</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="43"/>
        <source>millisecond</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <location filename="../setup/TriggerDialog.cpp" line="43"/>
        <source>second</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <location filename="../forms/VerticalLayoutWidget.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="131"/>
        <source>The connection to Kelvora has been closed.</source>
        <translation>Se ha cerrado la conexión con Kelvora.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="133"/>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>No hay ninguna dirección del servicio Kelvora, así que la función de compartir está desactivada.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="135"/>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>Hay una subida a Kelvora en curso. Vuelva a iniciar sesión cuando termine.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="150"/>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>El nombre de usuario contiene un carácter que no se puede enviar a Kelvora (por ejemplo, un carácter de control). Vuelva a escribir el nombre de usuario sin él.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="153"/>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>La contraseña contiene un carácter que no se puede enviar a Kelvora (por ejemplo, un carácter de control). Vuelva a escribir la contraseña sin él.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="218"/>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora no respondió al inicio de sesión como se esperaba (%1: %2).</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="254"/>
        <source>There are no series to upload.</source>
        <translation>No hay series que subir.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="258"/>
        <location filename="../sharing/XMLRPC.cpp" line="486"/>
        <source>At most %1 series can be uploaded together.</source>
        <translation>Se pueden subir como máximo %1 series a la vez.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="262"/>
        <location filename="../sharing/XMLRPC.cpp" line="481"/>
        <source>Unsupported rate</source>
        <translation>Frecuencia no admitida</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="271"/>
        <source>A series to upload no longer exists.</source>
        <translation>Una serie que se iba a subir ya no existe.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="277"/>
        <location filename="../sharing/XMLRPC.cpp" line="493"/>
        <source>Unsupported sensor</source>
        <translation>Sensor no admitido</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="530"/>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora no dio ningún número al nuevo experimento.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="546"/>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora respondió a las muestras con algo que no es un código de resultado.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="550"/>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora rechazó las muestras (error %1).</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="571"/>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora respondió al final del experimento con algo que no es un código de resultado.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="581"/>
        <source>Kelvora could not be reached: %1</source>
        <translation>No se pudo contactar con Kelvora: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="582"/>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora informó de un fallo (%1: %2).</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="614"/>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora informó del error %1.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="624"/>
        <source>The upload was not started: %1</source>
        <translation>La subida no se inició: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="627"/>
        <source>The upload was stopped: %1</source>
        <translation>La subida se detuvo: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="630"/>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora no confirmó el final de la subida: %1</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="639"/>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="676"/>
        <source>Uploading to Kelvora in progress: </source>
        <translation>Subida a Kelvora en curso: </translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="679"/>
        <source>Upload to Kelvora completed.</source>
        <translation>Subida a Kelvora completada.</translation>
    </message>
    <message>
        <location filename="../sharing/XMLRPC.cpp" line="681"/>
        <source>Uploading to Kelvora stopped.</source>
        <translation>Subida a Kelvora detenida.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <location filename="../forms/aboutDialog.ui" line="29"/>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../shell/aboutDialog.cpp" line="16"/>
        <source>Firmware Version: </source>
        <translation>Versión del firmware: </translation>
    </message>
    <message>
        <location filename="../shell/aboutDialog.cpp" line="18"/>
        <source>Boot-Loader Version: </source>
        <translation>Versión del cargador de arranque: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="284"/>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="311"/>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <location filename="../forms/cnoteswindow.ui" line="338"/>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../shell/NotesWindow.cpp" line="55"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../shell/NotesWindow.cpp" line="287"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
</TS>
