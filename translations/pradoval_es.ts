<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Suavizado por promedio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Puntos a cada lado:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Averaging - %1</source>
        <translation>Promedio - %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Personalizado  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Texto de la anotación</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>back</source>
        <translation>borrar</translation>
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
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>CCheckedSave</name>
    <message>
        <source>%1 could not be written: %2. The file that was there is as it was.</source>
        <translation>No se pudo escribir %1: %2. El archivo que había sigue como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Ya existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
</context>
<context>
    <name>CConnectionButton</name>
    <message>
        <source>Connection Center</source>
        <translation>Conexiones</translation>
    </message>
</context>
<context>
    <name>CConnectionCenterDialog</name>
    <message>
        <source>Bluetooth loggers cannot be reached: the Bluetooth service is not running.</source>
        <translation>No se puede acceder a los registradores Bluetooth: el servicio Bluetooth no está en marcha.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter: insert one to reach Bluetooth loggers.</source>
        <translation>No hay adaptador Bluetooth: conecte uno para acceder a los registradores Bluetooth.</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.</source>
        <translation>El adaptador Bluetooth está apagado: active el Bluetooth para acceder a los registradores emparejados.</translation>
    </message>
    <message>
        <source>No logger is paired over Bluetooth: pair one in the system&apos;s Bluetooth settings.</source>
        <translation>No hay ningún registrador emparejado por Bluetooth: empareje uno en la configuración de Bluetooth del sistema.</translation>
    </message>
    <message>
        <source>Paired over Bluetooth: %1</source>
        <translation>Emparejado por Bluetooth: %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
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
        <translation>recorte de </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>The readings of %1 (input %2) are out of the sensor&apos;s range: they cannot be converted, and nothing is recorded for it while they stay there.</source>
        <translation>Las lecturas de %1 (entrada %2) están fuera del rango del sensor: no se pueden convertir, y no se registra nada de él mientras sigan así.</translation>
    </message>
    <message>
        <source>Readings out of range</source>
        <translation>Lecturas fuera de rango</translation>
    </message>
    <message>
        <source>Check the sensor and its connection.</source>
        <translation>Compruebe el sensor y su conexión.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>El registrador está desconectado. Compruebe que esté al alcance y encendido. Los datos del experimento quedan en la memoria del registrador y podrá recuperarlos más tarde con Descargar.</translation>
    </message>
    <message>
        <source>No samples had arrived.</source>
        <translation>Aún no había llegado ninguna muestra.</translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: %n.</numerusform>
            <numerusform>Muestras conservadas en «%1»: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: hasta %n.</numerusform>
            <numerusform>Muestras conservadas en «%1»: hasta %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: %n of %2.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: %n de %2.</numerusform>
            <numerusform>Muestras conservadas en «%1»: %n de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Samples kept in &quot;%1&quot;: up to %n of %2.</source>
        <translation>
            <numerusform>Muestras conservadas en «%1»: hasta %n de %2.</numerusform>
            <numerusform>Muestras conservadas en «%1»: hasta %n de %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download is incomplete: some of its data did not arrive whole.</source>
        <translation>La descarga está incompleta: parte de los datos no llegó entera.</translation>
    </message>
    <message>
        <source>Missing samples: %1.</source>
        <translation>Muestras que faltan: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Samples not received, at a place the logger does not tell: %n. The samples after that place may sit that many places early.</source>
        <translation>
            <numerusform>Muestras no recibidas, en un lugar que el registrador no indica: %n. Las muestras posteriores a ese lugar pueden estar adelantadas otros tantos puestos.</numerusform>
            <numerusform>Muestras no recibidas, en un lugar que el registrador no indica: %n. Las muestras posteriores a ese lugar pueden estar adelantadas otros tantos puestos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger still holds the run. Download it again?</source>
        <translation>La medición sigue guardada en el registrador. ¿Descargarla de nuevo?</translation>
    </message>
    <message>
        <source>The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.</source>
        <translation>El registrador en %1 no respondió a la orden de detener la medición, así que Velmo lo ha desconectado.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in, then choose Connect in the Logger menu.</source>
        <translation>Compruebe que el registrador esté encendido y su cable conectado, y luego elija Conectar en el menú Registrador.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the run.</source>
        <translation>El registrador en %1 se desconectó durante la medición.</translation>
    </message>
    <message>
        <source>Plug the logger in again to go on.</source>
        <translation>Vuelva a conectar el registrador para continuar.</translation>
    </message>
    <message>
        <source>The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.</source>
        <translation>El registrador en %1 dejó de enviar datos antes del final de la medición, así que Velmo terminó la medición.</translation>
    </message>
    <message>
        <source>Check that the logger is switched on and its cable is plugged in before the next run.</source>
        <translation>Antes de la próxima medición, compruebe que el registrador esté encendido y su cable conectado.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Actualización del firmware.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Hubo un problema con la actualización. Reinicie el registrador manteniendo pulsado el botón de encendido hasta que el LED se ponga rojo. Luego suéltelo y vuelva a intentar la actualización.</translation>
    </message>
    <message>
        <source>The logger on %1 was disconnected during the download.</source>
        <translation>El registrador en %1 se desconectó durante la descarga.</translation>
    </message>
    <message>
        <source>The logger still holds the run: plug it in again and choose Download to download it again.</source>
        <translation>La medición sigue guardada en el registrador: vuelva a conectarlo y elija Descargar para descargarla de nuevo.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Sampling Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Medición automática</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Cronometraje con fotopuertas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>En una fotopuerta</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Entre fotopuertas</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Péndulo (una fotopuerta)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>El valor no puede ser negativo.</translation>
    </message>
</context>
<context>
    <name>CFileDownLoader</name>
    <message>
        <source>not an http or https address</source>
        <translation>no es una dirección http ni https</translation>
    </message>
    <message>
        <source>redirected to an address that is not allowed</source>
        <translation>redirigido a una dirección no permitida</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>mayor de %1 bytes</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>sin respuesta dentro del tiempo de espera</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Detección automática</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Magnitudes</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Lectura actual</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>Manual Values</source>
        <translation>Valores manuales</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>Título del eje X</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Configuración básica</translation>
    </message>
    <message>
        <source>Full Setup</source>
        <translation>Configuración completa</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>N.º de muestra</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>a number of seconds with a fraction; the form goes by its whole part</comment>
        <translation>
            <numerusform>%1 segundos</numerusform>
            <numerusform>%1 segundos</numerusform>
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
        <translation>Muy pocas muestras.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Valores no válidos.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Valores no válidos</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Fuera de rango.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>arccos está definido en [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>arcsin está definido en [-1 , 1]</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Curva potencial</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Los valores deben ser mayores que cero</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>El ajuste exponencial está definido en (0 , ∞) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Los valores deben ser mayores que 0</translation>
    </message>
    <message>
        <source>These samples do not determine the curve: choose a lower order or a wider range.</source>
        <translation>Estas muestras no determinan la curva: elija un grado menor o un intervalo más amplio.</translation>
    </message>
    <message>
        <source>These samples were taken by hand, without a sample interval, so they have no frequency spectrum.</source>
        <translation>Estas muestras se tomaron a mano, sin intervalo de muestreo, así que no tienen espectro de frecuencias.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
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
        <translation>Integral</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Prom</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>La medida de presión arterial no es válida.</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Presión sistólica</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Presión diastólica</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>PAM (presión arterial media)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Pulso:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Polinómica(%1)(%2)</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Potencial(%1)</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Compruebe que los datos mostrados correspondan a la magnitud y/o el método elegidos</translation>
    </message>
    <message>
        <source>The gate was blocked and opened within no time: no value can be computed. Please verify the sampling rate of the data.</source>
        <translation>La fotopuerta se tapó y se destapó sin tiempo medible: no se puede calcular ningún valor. Compruebe la frecuencia de muestreo de los datos.</translation>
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
        <translation>Propiedades del gráfico</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>Estilo de curva</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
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
        <translation>micro</translation>
    </message>
    <message>
        <source>The minimum is not a number.</source>
        <translation>El mínimo no es un número.</translation>
    </message>
    <message>
        <source>The maximum is not a number.</source>
        <translation>El máximo no es un número.</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum.</source>
        <translation>El mínimo debe ser menor que el máximo.</translation>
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
        <translation>¿Seguro que desea eliminar esta anotación?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>Exporting the graph ...</source>
        <translation>Exportando el gráfico ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>¿Seguro que desea eliminar esta curva?</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Pendiente = </translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>Área = </translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoescala</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Segundo cursor</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Añadir anotación</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Mover anotación</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Predicción</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Dibujar predicción</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Borrar predicción</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The graph was saved as %1.

No spreadsheet program was found to open it.</source>
        <translation>El gráfico se ha guardado como %1.

No se ha encontrado ningún programa de hoja de cálculo para abrir el archivo.</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>¿Seguro que desea borrar estos datos?</translation>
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
        <translation>Conectando...</translation>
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
        <translation>Conecte el registrador por USB antes de actualizar su firmware.</translation>
    </message>
    <message>
        <source>The firmware can only be updated over USB. Connect the logger by USB and try again.</source>
        <translation>El firmware solo se puede actualizar por USB. Conecte el registrador por USB y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The logger is busy. Stop the experiment and try again.</source>
        <translation>El registrador está ocupado. Detenga la medición y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>No se puede leer el archivo de firmware.</translation>
    </message>
    <message>
        <source>This firmware file is not meant for this logger model.</source>
        <translation>Este archivo de firmware no es para este modelo de registrador.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
</context>
<context>
    <name>CManualXValueDialog</name>
    <message>
        <source>Enter next</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>value</source>
        <comment>part of string &apos;Enter next value&apos;</comment>
        <translation>– introduzca el siguiente valor</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Medidores</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>Current Setup Summary</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Frecuencia</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Duración</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Configuración completa &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>COpenFailure</name>
    <message>
        <source>The file ended before all of it was read</source>
        <translation>El archivo terminó antes de leerse por completo</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>ISE Amplifier</source>
        <comment>ISE sensor</comment>
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Voltaje</translation>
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
        <translation>Luz</translation>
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
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Aceleración</translation>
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
        <translation>Corriente</translation>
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
        <translation>Temperatura</translation>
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
        <translation>Pulso (ejercicio)</translation>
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
        <translation>Caudal</translation>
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
        <translation>Presión</translation>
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
        <translation>ECG</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Distancia</translation>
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
        <translation>Velocidad (alejándose)</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Aceleración (alejándose)</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Velocidad (acercándose)</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Aceleración (acercándose)</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Humedad 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Humedad</translation>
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
        <translation>Oxígeno DO2</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Conductividad</translation>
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
        <translation>Espirómetro</translation>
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
        <translation>Contador Geiger</translation>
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
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>l</source>
        <comment>Sensors List</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * Volumen de gota</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Velocidad del viento</translation>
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
        <translation>Dirección del viento</translation>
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
        <translation>Polea inteligente</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Colorímetro</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Fuerza, tirar positivo</translation>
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
        <translation>Fuerza, empujar positivo</translation>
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
        <translation>Campo magnético</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético</translation>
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
        <translation>Humedad 2%</translation>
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
        <translation>Oxígeno O2</translation>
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
        <translation>Lluvia</translation>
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
        <translation>Movimiento giratorio</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Ángulo</translation>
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
        <translation>Velocidad angular</translation>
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
        <translation>Aceleración angular</translation>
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
        <translation>0 - 0.0785 * Diámetro²</translation>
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
        <translation>Sonido</translation>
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
        <translation>Carga</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Carga ±0.25</translation>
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
        <translation>Luz-150K</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Luz-6000</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Luz-600</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Turbidez</translation>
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
        <translation>Humedad del suelo</translation>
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
        <translation>Carga ±0.025</translation>
    </message>
    <message>
        <source>±0.025μC</source>
        <comment>Sensors List</comment>
        <translation>±0.025μC</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Presión del manguito</translation>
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
        <translation>Campo magnético 2 ejes</translation>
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
        <translation>Sonido 45-80dB</translation>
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
        <translation>Oxígeno</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>Sound 65-110dB</source>
        <comment>Sensors List</comment>
        <translation>Sonido 65-110dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Temperatura superficial</translation>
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
        <translation>Aceleración X</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Aceleración Y</translation>
    </message>
    <message>
        <source>0 - 1000m</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000m</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Fotopuerta</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Voltaje ±30V</translation>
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
        <translation>Cuentas totales</translation>
    </message>
    <message>
        <source>0 - 1000000000</source>
        <comment>Sensors List</comment>
        <translation>0 - 1000000000</translation>
    </message>
    <message>
        <source>Counts Per Minute</source>
        <comment>Sensors List</comment>
        <translation>Cuentas por minuto</translation>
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
        <translation>Cuentas por segundo</translation>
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
        <translation>Fuerza ±10N</translation>
    </message>
    <message>
        <source>Force ±50N</source>
        <comment>Sensors List</comment>
        <translation>Fuerza ±50N</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Sensible</translation>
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
        <translation>Campo magnético 3 ejes</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Magnetic range</comment>
        <translation>Campo magnético 2 ejes</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>Amonio</translation>
    </message>
    <message>
        <source>Bromide</source>
        <translation>Bromuro</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>Cloruro</translation>
    </message>
    <message>
        <source>Fluoride</source>
        <translation>Fluoruro</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomo</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>Nitrato</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potasio</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodio</translation>
    </message>
</context>
<context>
    <name>CSettingsSaves</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Velmo keeps them while it runs and tries again with the next change.</source>
        <translation>Velmo la conserva mientras funciona y lo intentará de nuevo con el próximo cambio.</translation>
    </message>
    <message>
        <source>Close Velmo anyway?</source>
        <translation>¿Cerrar Velmo de todos modos?</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>Velmo starts in English.</source>
        <translation>Velmo se inicia en inglés.</translation>
    </message>
    <message>
        <source>Velmo starts with the default settings.</source>
        <translation>Velmo se inicia con la configuración predeterminada.</translation>
    </message>
</context>
<context>
    <name>CSettingsWriter</name>
    <message>
        <source>The folder does not answer</source>
        <translation>La carpeta no responde</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Sensor de disparo</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Puesto a cero</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Puerto del sensor</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Cada 10 segundos</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Cada segundo</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 muestras por segundo</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 muestras por segundo</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 muestras por segundo</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 muestras por segundo</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 muestras por segundo</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 muestras por segundo</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 muestras por segundo</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 muestras por segundo</translation>
    </message>
    <message numerus="yes">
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
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>The data stored in the logger could not be read, and nothing was downloaded. Try the download again.</source>
        <translation>No se pudieron leer los datos guardados en el registrador y no se descargó nada. Vuelva a intentar la descarga.</translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>En la tabla solo se pueden introducir números reales</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Tiempo (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Seguir los datos</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>N.º de muestra</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>¿Quitar la columna?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Cambiar la fuente de la columna</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Quitar columna</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Move Axis</source>
        <translation>Mover ejes</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Mostrar ejes</translation>
    </message>
    <message>
        <source>Set Axis Angle</source>
        <translation>Ángulo de los ejes</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Elegir objeto</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Iniciar seguimiento</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Seguimiento automático/manual</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Objeto seguido:</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Abrir archivo de vídeo</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>El nombre del archivo que intenta abrir contiene caracteres no permitidos. Cambie el nombre del archivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation>No se pudo cargar el archivo de vídeo...</translation>
    </message>
    <message>
        <source>Video file not found.</source>
        <translation>No se encontró el archivo de vídeo.</translation>
    </message>
    <message>
        <source>Loading video file failed </source>
        <translation>No se pudo cargar el archivo de vídeo </translation>
    </message>
    <message>
        <source>Loading video file failed. Please install proper codecs for this video file.</source>
        <translation>No se pudo cargar el archivo de vídeo. Instale los códecs adecuados para este archivo.</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Análisis de vídeo</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Análisis de vídeo </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>The video could not be copied beside the workspace file: %1</source>
        <translation>No se pudo copiar el vídeo junto al archivo del espacio de trabajo: %1</translation>
    </message>
    <message>
        <source>The workspace names a video that cannot be opened: %1</source>
        <translation>El espacio de trabajo nombra un vídeo que no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>CVideoWindow</name>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>start recording</source>
        <translation>iniciar grabación</translation>
    </message>
    <message>
        <source>Run Experiment</source>
        <translation>Iniciar medición</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproducir</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Synced Video</source>
        <translation>Vídeo sincronizado</translation>
    </message>
    <message>
        <source>camera unavailable</source>
        <translation>cámara no disponible</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>The video cannot be recorded in %1.</source>
        <translation>No se puede grabar el vídeo en %1.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Camera error</source>
        <translation>Error de la cámara</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Seleccione una curva.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Coloque dos cursores sobre una curva.</translation>
    </message>
    <message>
        <source>Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the original Run to a new graph view.</source>
        <translation>Con sus datos se creará ahora un gráfico de la transformada de Fourier. Para ver los datos originales, arrastre la medición original a un gráfico nuevo.</translation>
    </message>
    <message>
        <source>%1 can be opened once the run has ended.</source>
        <translation>%1 podrá abrirse cuando termine la medición.</translation>
    </message>
    <message>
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
        <source>The logger&apos;s port %1 is in use by another program, so Velmo cannot open it.

Close the other program (a terminal program or another Velmo, for example), then choose Connect in the Logger menu.</source>
        <translation>El puerto %1 del registrador lo está usando otro programa, así que Velmo no puede abrirlo.

Cierre el otro programa (por ejemplo, un programa de terminal u otro Velmo) y luego elija Conectar en el menú Registrador.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>No se ha detectado ningún registrador</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>No hay curvas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help pages cannot be found. Velmo looks for them in the folder &quot;%1&quot;; install Velmo again to bring them back.</source>
        <translation>No se encuentran las páginas de ayuda. Velmo las busca en la carpeta «%1»; vuelva a instalar Velmo para recuperarlas.</translation>
    </message>
    <message>
        <source>No program could be started to show the help page. Open &quot;%1&quot; in a web browser.</source>
        <translation>No se pudo iniciar ningún programa para mostrar la página de ayuda. Abra «%1» en un navegador web.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>El registrador no pudo iniciar la medición. Vuelva a conectar el registrador.</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Velmo.<byte value="xd"/>
 Try upgrading to the most recent version of Velmo and try again</source>
        <translation>Lo sentimos, su versión de Velmo no admite este archivo.</translation>
    </message>
</context>
<context>
    <name>CWorkspaceLoader</name>
    <message>
        <source>The file holds more than %1 runs; only the first %1 were imported.</source>
        <translation>El archivo contiene más de %1 mediciones; solo se importaron las primeras %1.</translation>
    </message>
    <message>
        <source>A series outside any run was passed over.</source>
        <translation>Se omitió una serie que no pertenecía a ninguna medición.</translation>
    </message>
    <message>
        <source>The file holds more than %1 series; only the first %1 were imported.</source>
        <translation>El archivo contiene más de %1 series; solo se importaron las primeras %1.</translation>
    </message>
    <message>
        <source>Values outside any series were passed over.</source>
        <translation>Se omitieron valores que no pertenecían a ninguna serie.</translation>
    </message>
    <message>
        <source>A series holds fewer values than the file claims; those present were imported.</source>
        <translation>Una serie contiene menos valores de los que indica el archivo; se importaron los que hay.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It is not a data file of the older Velmo format.</source>
        <translation>No es un archivo de datos del formato antiguo de Velmo.</translation>
    </message>
    <message>
        <source>A record at byte %1 has a length that does not move on (%2).</source>
        <translation>Un registro en el byte %1 tiene una longitud no válida (%2).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it was written by an early version of Velmo in a form this version does not read. Please contact Velmo support.</source>
        <translation>Este archivo no se puede abrir: lo escribió una versión antigua de Velmo en una forma que esta versión no lee. Póngase en contacto con el soporte de Velmo.</translation>
    </message>
    <message>
        <source>The open workspace was left as it was.</source>
        <translation>El espacio de trabajo abierto se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3</source>
        <translation>%1 supera los %2 MB, más de lo que puede contener un archivo de datos del formato antiguo de Velmo. %3</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Abriendo %1 ...</translation>
    </message>
    <message>
        <source>%1 was not imported. %2
%3</source>
        <translation>%1 no se importó. %2
%3</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been imported:</source>
        <translation>%1 está dañado. Se ha importado lo que se pudo leer:</translation>
    </message>
    <message>
        <source>The runs and series could not be opened.</source>
        <translation>No se pudieron abrir las mediciones y las series.</translation>
    </message>
    <message>
        <source>A series holds more X than Y values, or the reverse; the values without a partner were left out.</source>
        <translation>Una serie contiene más valores X que Y, o al revés; se omitieron los valores sin pareja.</translation>
    </message>
    <message>
        <source>A series holds X values without Y values; they were left out.</source>
        <translation>Una serie contiene valores X sin valores Y; se omitieron.</translation>
    </message>
    <message>
        <source>There was not enough memory for every value.</source>
        <translation>No hubo memoria suficiente para todos los valores.</translation>
    </message>
    <message>
        <source>%1 is not a Velmo workspace file. The open workspace was left as it was.</source>
        <translation>%1 no es un archivo de espacio de trabajo de Velmo. El espacio de trabajo abierto se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>%1 is damaged. What could be read has been opened:</source>
        <translation>%1 está dañado. Se ha abierto lo que se pudo leer:</translation>
    </message>
    <message>
        <source>The file ends inside a record.</source>
        <translation>El archivo termina en medio de un registro.</translation>
    </message>
    <message>
        <source>The file holds records of another format.</source>
        <translation>El archivo contiene registros de otro formato.</translation>
    </message>
    <message>
        <source>A run whose keys clash with others was left out.</source>
        <translation>Se omitió una medición cuyas claves coinciden con otras.</translation>
    </message>
    <message>
        <source>A series whose keys clash with others was left out.</source>
        <translation>Se omitió una serie cuyas claves coinciden con otras.</translation>
    </message>
    <message>
        <source>A run could not be read completely.</source>
        <translation>No se pudo leer completa una medición.</translation>
    </message>
    <message>
        <source>A series could not be read completely.</source>
        <translation>No se pudo leer completa una serie.</translation>
    </message>
    <message>
        <source>The file holds more than %1 windows; only the first %1 were opened.</source>
        <translation>El archivo contiene más de %1 ventanas; solo se abrieron las primeras %1.</translation>
    </message>
    <message>
        <source>The file holds a window of a kind this version of Velmo cannot open.</source>
        <translation>El archivo contiene una ventana de un tipo que esta versión de Velmo no puede abrir.</translation>
    </message>
    <message>
        <source>A window could not be read completely.</source>
        <translation>No se pudo leer completa una ventana.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3</source>
        <translation>No se pudo leer %1: %2. %3</translation>
    </message>
</context>
<context>
    <name>CWorkspaceSaver</name>
    <message>
        <source>Part of the workspace could not be stored.</source>
        <translation>No se pudo guardar una parte del espacio de trabajo.</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Guardando %1 ...</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Choose measurement:</source>
        <translation>Elija la magnitud:</translation>
    </message>
    <message>
        <source>Wheel Radius</source>
        <translation>Radio de la rueda</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Lectura real</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Lectura medida</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Punto 1:</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Punto 2:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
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
        <translation>23.8mm (verde)</translation>
    </message>
    <message>
        <source>31.8mm (Black)</source>
        <translation>31.8mm (negra)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Introduzca un valor real</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>El valor está fuera de rango</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>El rango del sensor es:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Illegal values.</source>
        <translation>Valores no permitidos.</translation>
    </message>
    <message>
        <source>The measured values cannot be the same.</source>
        <translation>Los valores medidos no pueden ser iguales.</translation>
    </message>
    <message>
        <source>The real values cannot be negative for this sensor.</source>
        <translation>Para este sensor, los valores reales no pueden ser negativos.</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration will be removed to calibrate another measurement. Continue?</source>
        <translation>Para calibrar otra magnitud se eliminará la calibración del sensor. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>CheckedPrint</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Error al imprimir.</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Ajuste de curva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polinómico</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencial</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Grado:</translation>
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
        <translation>Ajuste de curva - %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Seleccione una curva.</translation>
    </message>
</context>
<context>
    <name>CustomRunButton</name>
    <message>
        <source>Take a sample</source>
        <translation>Tomar una muestra</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>sensor</source>
        <translation>sensor</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>Botón de opción</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Volumen de gota</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Volumen de gota (mL):</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Set &gt;</source>
        <translation>Más &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorNameColumn</name>
    <message>
        <source>ISE amplifier</source>
        <translation>Amplificador ISE</translation>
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
        <translation>El registrador no confirmó el nuevo rango. Compruebe la conexión con el registrador y vuelva a elegir el rango.</translation>
    </message>
</context>
<context>
    <name>FullSetupSensorScaleColumn</name>
    <message>
        <source>Not taken: enter numbers, the lower limit below the upper one</source>
        <translation>No aceptado: introduzca números, con el límite inferior menor que el superior</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>A cero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Anular</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Función matemática</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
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
        <translation>Restablecer funciones en vivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), argumento en radianes</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), argumento en radianes</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cos(B * G1 + C), argumento en radianes</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 menos el valor de la primera muestra</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivada</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Envolvente (inferior)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Envolvente inferior de G1 con una tolerancia de A valores</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Envolvente (superior)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Envolvente superior de G1 con una tolerancia de A valores</translation>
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
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>District Fourier Transform of G1</source>
        <translation>Transformada discreta de Fourier de G1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Calcula la frecuencia de G1 (mínimo A valores por ciclo)</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * suma de G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Energía cinética</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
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
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Cuadrática (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Inversa (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sin(B * G1 + C), argumento en radianes</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Cuadrado (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tan(B * G1 + C), argumento en radianes</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Calcula a partir de G1: presión sistólica, diastólica, PAM y pulso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>entrada:</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Entrada válida: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; y &apos;-&apos;</translation>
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
        <translation>Dividir</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>EnvolventeInf</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>EnvolventeSup</translation>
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
        <translation>Multiplicar</translation>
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
        <translation>Restar</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Función en vivo</translation>
    </message>
    <message>
        <source>Online functions cannot be added while a run is in progress.</source>
        <translation>No se pueden añadir funciones en vivo mientras hay una medición en curso.</translation>
    </message>
    <message>
        <source>An online function takes all its sources from the inputs: choose an input for each source.</source>
        <translation>Una función en vivo toma todas sus fuentes de las entradas: elija una entrada para cada fuente.</translation>
    </message>
    <message>
        <source>This function cannot be computed during a run: apply it to the stored run.</source>
        <translation>Esta función no se puede calcular durante una medición: aplíquela a la medición guardada.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>¡Ya se muestran las 10 funciones en vivo permitidas como máximo!</translation>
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
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Error de red.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to the XML-RPC format.</source>
        <translation>error de análisis: respuesta XML-RPC no válida, no se ajusta al formato XML-RPC.</translation>
    </message>
</context>
<context>
    <name>MaiaXmlRpcClient</name>
    <message>
        <source>transport error: no http or https address for the service</source>
        <translation>error de transporte: el servicio no tiene dirección http ni https</translation>
    </message>
    <message>
        <source>invalid method parameters: a value of type %1 cannot be sent</source>
        <translation>parámetros de método no válidos: no se puede enviar un valor de tipo %1</translation>
    </message>
    <message>
        <source>invalid method parameters: parameter %1 holds a character XML cannot carry</source>
        <translation>parámetros de método no válidos: el parámetro %1 contiene un carácter que XML no puede transmitir</translation>
    </message>
    <message>
        <source>transport error: answer larger than %1 bytes</source>
        <translation>error de transporte: respuesta mayor de %1 bytes</translation>
    </message>
    <message>
        <source>transport error: no answer within %1 ms</source>
        <translation>error de transporte: sin respuesta en %1 ms</translation>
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
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Esp. de trabajo</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Sondrel Update</source>
        <translation>Actualizar Sondrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Medidores</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Video Analysis Window</source>
        <translation>Análisis de vídeo</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Alinear a la cuadrícula</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Ajuste de curva</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Funciones matemáticas</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Fotopuerta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Login to Kelvora</source>
        <translation>Iniciar sesión en Kelvora</translation>
    </message>
    <message>
        <source>Upload to Kelvora</source>
        <translation>Subir a Kelvora</translation>
    </message>
    <message>
        <source>Stop uploading to Kelvora</source>
        <translation>Detener la subida a Kelvora</translation>
    </message>
    <message>
        <source>Online Upload to Kelvora</source>
        <translation>Subida en vivo a Kelvora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>El registrador está midiendo. ¿Desea detenerlo?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>El seguimiento de vídeo está en curso.</translation>
    </message>
    <message>
        <source>Velmo is already running.</source>
        <translation>Velmo ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Firmware images (*.bin *.img);;All files (*)</source>
        <translation>Imágenes de firmware (*.bin *.img);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The logger has firmware %1.%2. Write firmware %3.%4 into it?
Keep the logger plugged in until the update has finished.</source>
        <translation>El registrador tiene el firmware %1.%2. ¿Escribir en él el firmware %3.%4?
Mantenga el registrador conectado hasta que termine la actualización.</translation>
    </message>
    <message>
        <source>Download incomplete</source>
        <translation>Descarga incompleta</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>MinimalSetupColorColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>El cambio se aplicará al reiniciar Velmo.</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>No se pudo guardar el idioma.</translation>
    </message>
    <message>
        <source>Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo.</source>
        <translation>Velmo sigue intentándolo. Una vez guardado el idioma, se aplicará al reiniciar Velmo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Medición</translation>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <comment>Calculator Message</comment>
        <translation>Operador desconocido</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <comment>Calculator Message</comment>
        <translation>Función desconocida</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Falta un paréntesis</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Paréntesis sin cerrar</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Falta un operando</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <comment>Calculator Message</comment>
        <translation>Falta un operando</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <comment>Calculator Message</comment>
        <translation>Falta una operación</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <comment>Calculator Message</comment>
        <translation>Falta el operando de la función</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <comment>Calculator Message</comment>
        <translation>Falta el paréntesis de la función</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para el factorial</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para la raíz</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para ln</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para log</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <comment>Calculator Message</comment>
        <translation>Operando no válido para la inversa</translation>
    </message>
    <message>
        <source>Overflow</source>
        <comment>Calculator Message</comment>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>NaN</source>
        <comment>Calculator Message</comment>
        <translation>No es un número</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Velocidad del viento</translation>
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
        <translation>nudos</translation>
    </message>
    <message>
        <source>0 - 173knots</source>
        <comment>Sensors List</comment>
        <translation>0 - 173 nudos</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético</translation>
    </message>
    <message>
        <source>Magnetic ±10</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético ±10</translation>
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
        <translation>Campo magnético ±0.2</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Voltaje</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Voltaje ±25</translation>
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
        <translation>Voltaje ±10</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Voltaje ±1</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Exercise Heart Rate</source>
        <comment>Sensors List</comment>
        <translation>Pulso en ejercicio</translation>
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
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>ensors List</comment>
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ISE Amplifier</source>
        <comment>sensors List</comment>
        <translation>Amplificador ISE</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>Sensors List</comment>
        <translation>Carga electrostática</translation>
    </message>
    <message>
        <source>Electrostatic Charge</source>
        <comment>ensors List</comment>
        <translation>Carga electrostática</translation>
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
        <translation>Carga electrostática</translation>
    </message>
    <message>
        <source>±25nC</source>
        <comment>sensors List</comment>
        <translation>±25nC</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Oxígeno disuelto</translation>
    </message>
    <message>
        <source>Dissolved Oxygen</source>
        <comment>sensors List</comment>
        <translation>Oxígeno disuelto</translation>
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
        <translation>Temperatura (oxígeno disuelto)</translation>
    </message>
    <message>
        <source>Dissolved Oxygen Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (oxígeno disuelto)</translation>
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
        <translation>Conductividad </translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>sensors List</comment>
        <translation>Conductividad</translation>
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
        <translation>Temperatura (conductividad)</translation>
    </message>
    <message>
        <source>Conductivity Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (conductividad)</translation>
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
        <translation>Acelerómetro eje X </translation>
    </message>
    <message>
        <source>Accelerometer X axis</source>
        <comment>sensors List</comment>
        <translation>Acelerómetro eje X</translation>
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
        <translation>Acelerómetro eje Y </translation>
    </message>
    <message>
        <source>Accelerometer Y axis</source>
        <comment>sensors List</comment>
        <translation>Acelerómetro eje Y</translation>
    </message>
    <message>
        <source>Accelerometer Z axis </source>
        <comment>Sensors List</comment>
        <translation>Acelerómetro eje Z </translation>
    </message>
    <message>
        <source>Accelerometer Z axis</source>
        <comment>sensors List</comment>
        <translation>Acelerómetro eje Z</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Distance m</source>
        <comment>sensors List</comment>
        <translation>Distancia m</translation>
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
        <translation>Distancia cm</translation>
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
        <translation>Velocidad</translation>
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
        <translation>Aceleración</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>sensors List</comment>
        <translation>Humedad</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura</translation>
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
        <translation>Salinidad </translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>sensors List</comment>
        <translation>Salinidad</translation>
    </message>
    <message>
        <source>24 - 52000ppm</source>
        <comment>sensors List</comment>
        <translation>24 - 52000ppm</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>Sensors List</comment>
        <translation>Temperatura (salinidad)</translation>
    </message>
    <message>
        <source>Salinity Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (salinidad)</translation>
    </message>
    <message>
        <source>Anemometer</source>
        <comment>Sensors List</comment>
        <translation>Anemómetro</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>Sensors List</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Speed 4 - 280km/h</source>
        <comment>Sensors List</comment>
        <translation>Velocidad 4 - 280km/h</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Dirección del viento</translation>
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
        <translation>Temperatura (etanol)</translation>
    </message>
    <message>
        <source>Ethanol Temperature</source>
        <comment>sensors List</comment>
        <translation>Temperatura (etanol)</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético 2 ejes</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 2 ejes X</translation>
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
        <translation>Campo magnético 2 ejes Y</translation>
    </message>
    <message>
        <source>±20mT</source>
        <comment>sensors List</comment>
        <translation>±20mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Campo magnético 3 ejes</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic X</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 3 ejes X</translation>
    </message>
    <message>
        <source>±0.4mT</source>
        <comment>sensors List</comment>
        <translation>±0.4mT</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Y</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 3 ejes Y</translation>
    </message>
    <message>
        <source>Triple Axis Magnetic Z</source>
        <comment>sensors List</comment>
        <translation>Campo magnético 3 ejes Z</translation>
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
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Velmo Files</source>
        <translation>Archivos de Velmo</translation>
    </message>
    <message>
        <source>Save CSV File</source>
        <translation>Guardar archivo CSV</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>video Files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Velmo files</source>
        <translation>Archivos de Velmo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>pvw Files</source>
        <translation>Archivos pvw</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Desde - hasta</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Promedio:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Mediana:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Desv. típ.:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Mín:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Máx:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Muestras:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Estadística - %1</translation>
    </message>
    <message>
        <source>%1 (population: divided by n)</source>
        <translation>%1 (población: dividido entre n)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Muestras por segundo</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Asistente de cronometraje: paso 1 de 2 - magnitud</translation>
    </message>
    <message>
        <source>What do you want to messure?</source>
        <translation>¿Qué desea medir?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>En una fotopuerta</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Entre fotopuertas</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Péndulo (una fotopuerta)</translation>
    </message>
    <message>
        <source>Collission (two gates)</source>
        <translation>Choque (dos fotopuertas)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Asistente de cronometraje: paso 2 de 2 - método</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>¡No hay ninguna curva adecuada!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Retrasar el muestreo</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Iniciar el muestreo cuando</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>supere el nivel</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>baje del nivel</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>VerticalLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>The connection to Kelvora has been closed.</source>
        <translation>Se ha cerrado la conexión con Kelvora.</translation>
    </message>
    <message>
        <source>No address of the Kelvora service is set, so sharing is off.</source>
        <translation>No hay ninguna dirección del servicio Kelvora, así que la función de compartir está desactivada.</translation>
    </message>
    <message>
        <source>An upload to Kelvora is in progress. Log in again when it has ended.</source>
        <translation>Hay una subida a Kelvora en curso. Vuelva a iniciar sesión cuando termine.</translation>
    </message>
    <message>
        <source>The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login name again without it.</source>
        <translation>El nombre de usuario contiene un carácter que no se puede enviar a Kelvora (por ejemplo, un carácter de control). Vuelva a escribir el nombre de usuario sin él.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password again without it.</source>
        <translation>La contraseña contiene un carácter que no se puede enviar a Kelvora (por ejemplo, un carácter de control). Vuelva a escribir la contraseña sin él.</translation>
    </message>
    <message>
        <source>Kelvora did not answer the log-in as expected (%1: %2).</source>
        <translation>Kelvora no respondió al inicio de sesión como se esperaba (%1: %2).</translation>
    </message>
    <message>
        <source>There are no series to upload.</source>
        <translation>No hay series que subir.</translation>
    </message>
    <message>
        <source>At most %1 series can be uploaded together.</source>
        <translation>Se pueden subir como máximo %1 series a la vez.</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Frecuencia no admitida</translation>
    </message>
    <message>
        <source>A series to upload no longer exists.</source>
        <translation>Una serie que se iba a subir ya no existe.</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Sensor no admitido</translation>
    </message>
    <message>
        <source>Kelvora gave no number for the new experiment.</source>
        <translation>Kelvora no dio ningún número al nuevo experimento.</translation>
    </message>
    <message>
        <source>Kelvora answered the samples with something other than a result code.</source>
        <translation>Kelvora respondió a las muestras con algo que no es un código de resultado.</translation>
    </message>
    <message>
        <source>Kelvora refused the samples (error %1).</source>
        <translation>Kelvora rechazó las muestras (error %1).</translation>
    </message>
    <message>
        <source>Kelvora answered the end of the experiment with something other than a result code.</source>
        <translation>Kelvora respondió al final del experimento con algo que no es un código de resultado.</translation>
    </message>
    <message>
        <source>Kelvora could not be reached: %1</source>
        <translation>No se pudo contactar con Kelvora: %1</translation>
    </message>
    <message>
        <source>Kelvora reported a fault (%1: %2).</source>
        <translation>Kelvora informó de un fallo (%1: %2).</translation>
    </message>
    <message>
        <source>Kelvora reported error %1.</source>
        <translation>Kelvora informó del error %1.</translation>
    </message>
    <message>
        <source>The upload was not started: %1</source>
        <translation>La subida no se inició: %1</translation>
    </message>
    <message>
        <source>The upload was stopped: %1</source>
        <translation>La subida se detuvo: %1</translation>
    </message>
    <message>
        <source>Kelvora did not confirm the end of the upload: %1</source>
        <translation>Kelvora no confirmó el final de la subida: %1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Uploading to Kelvora in progress: </source>
        <translation>Subida a Kelvora en curso: </translation>
    </message>
    <message>
        <source>Upload to Kelvora completed.</source>
        <translation>Subida a Kelvora completada.</translation>
    </message>
    <message>
        <source>Uploading to Kelvora stopped.</source>
        <translation>Subida a Kelvora detenida.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Versión del firmware: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Versión del cargador de arranque: </translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
</TS>
