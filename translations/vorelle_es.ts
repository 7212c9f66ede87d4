<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>Week (from Monday); the number above a point is the chords answered that week; a dashed line: the highest level practised changes</source>
        <translation>Semana (desde el lunes); el número sobre cada punto es la cantidad de acordes respondidos esa semana; una línea discontinua: cambia el nivel más alto practicado</translation>
    </message>
    <message>
        <source>Accuracy per week</source>
        <translation>Aciertos por semana</translation>
    </message>
    <message>
        <source>Week of %1: %2% of %3 chords</source>
        <translation>Semana del %1: %2% de %3 acordes</translation>
    </message>
    <message>
        <source>, highest level %1</source>
        <translation>, nivel más alto %1</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Todavía no hay respuestas.</translation>
    </message>
</context>
<context>
    <name>AssignmentsDialog</name>
    <message>
        <source>Assignments</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>set not available</source>
        <translation>conjunto no disponible</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecha</translation>
    </message>
    <message>
        <source>not done (past due)</source>
        <translation>no hecha (plazo vencido)</translation>
    </message>
    <message>
        <source>%1 of 1 question</source>
        <translation>%1 de 1 pregunta</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 de %2 preguntas</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>no hecha</translation>
    </message>
    <message>
        <source>Sign in to your class (File &gt; Class...) to see its assignments.</source>
        <translation>Inicia sesión en tu clase (Archivo &gt; Clase...) para ver sus tareas.</translation>
    </message>
    <message>
        <source>Your classes have no assignments.</source>
        <translation>Tus clases no tienen tareas.</translation>
    </message>
    <message>
        <source>Open an assignment&apos;s set from your own question sets with File &gt; Open; your checks on it are sent with the assignment.</source>
        <translation>Abre el conjunto de una tarea desde tus conjuntos de preguntas con Archivo &gt; Abrir; tus comprobaciones se envían con la tarea.</translation>
    </message>
</context>
<context>
    <name>AssignmentsModel</name>
    <message>
        <source>First check</source>
        <translation>Primera comprobación</translation>
    </message>
    <message>
        <source>Best check</source>
        <translation>Mejor comprobación</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Question set</source>
        <translation>Conjunto de preguntas</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Students done</source>
        <translation>Hecha por</translation>
    </message>
</context>
<context>
    <name>BarExcerpt</name>
    <message>
        <source>The progression has no bar %1.</source>
        <translation>La progresión no tiene compás %1.</translation>
    </message>
</context>
<context>
    <name>BareFileName</name>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>designa una carpeta</translation>
    </message>
    <message>
        <source>it holds a folder separator</source>
        <translation>contiene un separador de carpetas</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
</context>
<context>
    <name>CheckResult</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>bar %1: right chord, wrong inversion: you answered %2, it was %3</source>
        <translation>compás %1: acorde correcto, inversión errónea: respondiste %2, era %3</translation>
    </message>
    <message>
        <source>bar %1: you answered %2, it was %3</source>
        <translation>compás %1: respondiste %2, era %3</translation>
    </message>
    <message>
        <source>every chord right</source>
        <translation>todos los acordes correctos</translation>
    </message>
    <message>
        <source>bar %1 wrong</source>
        <translation>compás %1 incorrecto</translation>
    </message>
    <message>
        <source>bars %1 wrong</source>
        <translation>compases %1 incorrectos</translation>
    </message>
    <message>
        <source>bar %1: you answered nothing, it was %2</source>
        <translation>compás %1: no respondiste nada, era %2</translation>
    </message>
</context>
<context>
    <name>CheckResultLine</name>
    <message>
        <source>The first chord sets the key and is not scored.</source>
        <translation>El primer acorde establece la tonalidad y no puntúa.</translation>
    </message>
</context>
<context>
    <name>CheckedFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a symbolic link, which is never written through; remove it or choose another name</source>
        <translation>No se puede crear el archivo «%1». Es un enlace simbólico, y nunca se escribe a través de uno; elimínalo o elige otro nombre</translation>
    </message>
</context>
<context>
    <name>ChordAccuracyModel</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1% de %2</translation>
    </message>
    <message>
        <source>Chord played</source>
        <translation>Acorde tocado</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Desde siempre</translation>
    </message>
</context>
<context>
    <name>ConfusionHeatmap</name>
    <message>
        <source>Confusions</source>
        <translation>Confusiones</translation>
    </message>
    <message>
        <source>Rows: the chord played. Columns: the chord answered.</source>
        <translation>Filas: el acorde tocado. Columnas: la respuesta dada.</translation>
    </message>
    <message>
        <source>%1 never played</source>
        <translation>%1: nunca se ha tocado</translation>
    </message>
    <message>
        <source>no single chord</source>
        <translation>ningún acorde concreto</translation>
    </message>
    <message>
        <source>%1 answered as %2, none of %3</source>
        <translation>%1 identificado como %2, ninguna de %3</translation>
    </message>
    <message>
        <source>%1 answered as %2, %3 of %4</source>
        <translation>%1 identificado como %2, %3 de %4</translation>
    </message>
    <message>
        <source>, too few answers to tell</source>
        <translation>, muy pocas respuestas para valorarlo</translation>
    </message>
</context>
<context>
    <name>ConfusionLegend</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>&quot;other&quot;: a bar left blank, or an answer that names no single chord (such as a quality that is not the chord&apos;s own)</source>
        <translation>«otro»: un compás dejado en blanco, o una respuesta que no nombra ningún acorde concreto (como un tipo de acorde que no es el suyo)</translation>
    </message>
    <message>
        <source>Each cell is shaded by its share of the chord played, dark for a few, yellow for all; blank: none; grey: fewer than %1 answers; outlined: the right answer. </source>
        <translation>Cada celda se sombrea según su parte de las veces que sonó el acorde: oscura para unas pocas, amarilla para todas; en blanco: ninguna; gris: menos de %1 respuestas; con borde: la respuesta correcta. </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>a legend entry: a cell of no answers</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>under %1 answers</source>
        <translation>menos de %1 respuestas</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>respuesta correcta</translation>
    </message>
</context>
<context>
    <name>ConfusionTable</name>
    <message>
        <source>other</source>
        <extracomment>the column of answers that name no single chord</extracomment>
        <translation>otro</translation>
    </message>
    <message>
        <source>%1 answered as no single chord: %2 of %3</source>
        <translation>%1 identificado como ningún acorde concreto: %2 de %3</translation>
    </message>
    <message>
        <source>%1 answered as %2: %3 of %4</source>
        <translation>%1 identificado como %2: %3 de %4</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The answers could not be read: %1</source>
        <translation>No se pudieron leer las respuestas: %1</translation>
    </message>
    <message>
        <source>The answers could not be read: the record is damaged (its answers repeat)</source>
        <translation>No se pudieron leer las respuestas: el registro está dañado (sus respuestas se repiten)</translation>
    </message>
</context>
<context>
    <name>CsvExportDialog</name>
    <message>
        <source>Exporting the answers to %1...</source>
        <translation>Exportando las respuestas a %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exportar respuestas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 chord answers were exported to %2.</source>
        <translation>Se exportaron %1 respuestas de acordes a %2.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was left as it was.</source>
        <translation>Se canceló la exportación; %1 quedó como estaba.</translation>
    </message>
</context>
<context>
    <name>CsvExportJob</name>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>No se puede leer el registro de progreso %1: %2.</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>No se pudieron exportar las respuestas.</translation>
    </message>
</context>
<context>
    <name>FigureRow</name>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key that enters the figure</extracomment>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>tecla %1</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>&quot;V of V&quot;: the applied chord</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Key / or O: V or V7 of the next chord</source>
        <translation>Tecla / u O: V o V7 del acorde siguiente</translation>
    </message>
    <message>
        <source>applied chord, key slash or O</source>
        <translation>dominante secundaria, tecla barra u O</translation>
    </message>
</context>
<context>
    <name>FiguredLevelTable</name>
    <message>
        <source>First inversions: I6, IV6, V6</source>
        <translation>Primeras inversiones: I6, IV6, V6</translation>
    </message>
    <message>
        <source>The cadential six-four</source>
        <translation>La cuarta y sexta cadencial</translation>
    </message>
    <message>
        <source>Passing and pedal six-fours</source>
        <translation>Cuarta y sexta de paso y de pedal</translation>
    </message>
    <message>
        <source>V7 and its resolution</source>
        <translation>V7 y su resolución</translation>
    </message>
    <message>
        <source>Inversions of V7: V65, V43, V42</source>
        <translation>Inversiones de V7: V65, V43, V42</translation>
    </message>
    <message>
        <source>ii6 and ii65 before the cadence</source>
        <translation>ii6 y ii65 antes de la cadencia</translation>
    </message>
    <message>
        <source>viio6 and viio7</source>
        <translation>viio6 y viio7</translation>
    </message>
    <message>
        <source>V/V and V7/V</source>
        <translation>V/V y V7/V</translation>
    </message>
    <message>
        <source>V/vi and V7/vi</source>
        <translation>V/vi y V7/vi</translation>
    </message>
    <message>
        <source>V/IV and V7/IV</source>
        <translation>V/IV y V7/IV</translation>
    </message>
    <message>
        <source>V/ii and V7/ii</source>
        <translation>V/ii y V7/ii</translation>
    </message>
    <message>
        <source>Minor keys: i6, iv6, iio6, i64</source>
        <translation>Tonalidades menores: i6, iv6, iio6, i64</translation>
    </message>
    <message>
        <source>Minor keys: sevenths and V/V</source>
        <translation>Tonalidades menores: séptimas y V/V</translation>
    </message>
    <message>
        <source>Everything mixed, major keys</source>
        <translation>Todo mezclado, tonalidades mayores</translation>
    </message>
    <message>
        <source>Everything mixed, minor keys</source>
        <translation>Todo mezclado, tonalidades menores</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock file &quot;%1&quot;. %2</source>
        <translation>No se puede bloquear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Its lock file is a symbolic link</source>
        <translation>Su archivo de bloqueo es un enlace simbólico</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user (%2), and others may not read it</source>
        <translation>Su archivo de bloqueo %1 pertenece a otro usuario (%2), y los demás no pueden leerlo</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a regular file</source>
        <translation>Su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Another program is changing it; try again</source>
        <translation>Otro programa lo está modificando; inténtalo de nuevo</translation>
    </message>
</context>
<context>
    <name>FluidApi</name>
    <message>
        <source>Cannot load the FluidSynth library %1 (%2); install the package libfluidsynth3</source>
        <translation>No se puede cargar la biblioteca FluidSynth %1 (%2); instala el paquete libfluidsynth3</translation>
    </message>
    <message>
        <source>The FluidSynth library %1 has no function %2; FluidSynth 2.3 or newer is needed</source>
        <translation>La biblioteca FluidSynth %1 no tiene la función %2; se necesita FluidSynth 2.3 o posterior</translation>
    </message>
</context>
<context>
    <name>GradesModel</name>
    <message>
        <source>Not started</source>
        <translation>Sin empezar</translation>
    </message>
    <message>
        <source>On time</source>
        <translation>A tiempo</translation>
    </message>
    <message>
        <source>Late (answered after the due time)</source>
        <translation>Tarde (respondida después del plazo)</translation>
    </message>
    <message>
        <source>Uploaded late (answered in time, offline)</source>
        <translation>Recibida tarde (respondida a tiempo, sin conexión)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aún sin datos</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <translation>Preguntas comprobadas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Last answered</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>aún sin responder</translation>
    </message>
</context>
<context>
    <name>GridFile</name>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;</source>
        <translation>El archivo «%1»</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>Invalid numeric input in the file &quot;%1&quot;</source>
        <translation>Entrada numérica no válida en el archivo «%1»</translation>
    </message>
    <message>
        <source>%1 has %2 columns; at most %3 can be read</source>
        <translation>%1 tiene %2 columnas; se pueden leer como máximo %3</translation>
    </message>
    <message>
        <source>%1 holds %2 questions; at most %3 can be asked</source>
        <translation>%1 contiene %2 preguntas; se pueden hacer como máximo %3</translation>
    </message>
    <message>
        <source>%1 has a cell of %2 characters in row %3, column %4; at most %5 fit there</source>
        <translation>%1 tiene una celda de %2 caracteres en la fila %3, columna %4; ahí caben como máximo %5</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help document is missing:
%1

Install Vorelle again to bring it back.</source>
        <translation>Falta el documento de ayuda:
%1

Vuelve a instalar Vorelle para recuperarlo.</translation>
    </message>
    <message>
        <source>No program to show PDF documents was found, so the help cannot be opened.

The help is the document
%1

Install a PDF viewer (for example: sudo apt install evince; or okular, or qpdfview), then choose Help &gt; Program Help again, or open that document with any PDF viewer.</source>
        <translation>No se encontró ningún programa para ver documentos PDF, así que no se puede abrir la ayuda.

La ayuda es el documento
%1

Instala un visor de PDF (por ejemplo: sudo apt install evince; u okular, o qpdfview) y vuelve a elegir Ayuda &gt; Ayuda del programa, o abre ese documento con cualquier visor de PDF.</translation>
    </message>
</context>
<context>
    <name>InstallLayout</name>
    <message>
        <source>No folder for your own files is known: HOME is not set and your account names no home folder</source>
        <translation>No se conoce ninguna carpeta para tus propios archivos: HOME no está definido y tu cuenta no indica ninguna carpeta personal</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>No se pudo guardar el idioma en %1.</translation>
    </message>
    <message>
        <source>Vorelle will use %1 from its next start.</source>
        <translation>Vorelle usará %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>German Function Symbols</source>
        <extracomment>German harmony names chords by function (T, S, D) rather than by degree.</extracomment>
        <translation>Cifrado funcional alemán</translation>
    </message>
    <message>
        <source>The setting could not be saved in %1.</source>
        <translation>No se pudo guardar el ajuste en %1.</translation>
    </message>
</context>
<context>
    <name>LevelName</name>
    <message>
        <source>Mixed Diatonic Chords &gt; %1</source>
        <extracomment>a level&apos;s name under its menu, &quot;Mixed Diatonic Chords &gt; I, IV, V&quot;</extracomment>
        <translation>Acordes diatónicos mezclados &gt; %1</translation>
    </message>
    <message>
        <source>Second Course &gt; %1</source>
        <extracomment>a second-course level under its menu, &quot;Second Course &gt; The cadential six-four&quot;</extracomment>
        <translation>Segundo curso &gt; %1</translation>
    </message>
</context>
<context>
    <name>ListeningAids</name>
    <message>
        <source>Hear the Key is not available while a quiz is in progress: a quiz tests the ear without help.</source>
        <translation>«Oír la tonalidad» no está disponible durante una prueba: una prueba evalúa el oído sin ayudas.</translation>
    </message>
    <message>
        <source>Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.</source>
        <translation>Primero comprueba la respuesta. Después podrás oír cada compás por separado, y tu respuesta junto al acorde correcto.</translation>
    </message>
    <message>
        <source>The title of this question does not begin with a key, so its key cannot be played.</source>
        <translation>El título de esta pregunta no empieza por una tonalidad, así que no se puede tocar su tonalidad.</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Hear the &amp;Key</source>
        <extracomment>the music key; the underlined letter is the aid&apos;s key K</extracomment>
        <translation>Oír la &amp;tonalidad</translation>
    </message>
    <message>
        <source>Play &amp;Slower</source>
        <translation>Reproducir más &amp;lento</translation>
    </message>
    <message>
        <source>Hear This &amp;Bar</source>
        <translation>Oír este &amp;compás</translation>
    </message>
    <message>
        <source>Hear My &amp;Answer</source>
        <translation>Oír mi &amp;respuesta</translation>
    </message>
</context>
<context>
    <name>MidiFile</name>
    <message>
        <source>&quot;%1&quot; is not a valid MIDI file: %2</source>
        <translation>«%1» no es un archivo MIDI válido: %2</translation>
    </message>
    <message>
        <source>delta time</source>
        <translation>un tiempo delta</translation>
    </message>
    <message>
        <source>an event</source>
        <translation>un evento</translation>
    </message>
    <message>
        <source>a meta event type</source>
        <translation>un tipo de metaevento</translation>
    </message>
    <message>
        <source>a meta event length</source>
        <translation>una longitud de metaevento</translation>
    </message>
    <message>
        <source>a meta event</source>
        <translation>un metaevento</translation>
    </message>
    <message>
        <source>tempo event with %1 data bytes</source>
        <translation>evento de tempo con %1 bytes de datos</translation>
    </message>
    <message>
        <source>a system-exclusive length</source>
        <translation>una longitud de sistema exclusivo</translation>
    </message>
    <message>
        <source>a system-exclusive event</source>
        <translation>un evento de sistema exclusivo</translation>
    </message>
    <message>
        <source>unexpected status byte %1</source>
        <translation>byte de estado inesperado %1</translation>
    </message>
    <message>
        <source>data byte %1 without a status byte</source>
        <translation>byte de datos %1 sin byte de estado</translation>
    </message>
    <message>
        <source>a channel message</source>
        <translation>un mensaje de canal</translation>
    </message>
    <message>
        <source>it holds more than %1 events</source>
        <translation>contiene más de %1 eventos</translation>
    </message>
    <message>
        <source>track ends inside %1</source>
        <translation>la pista termina dentro de %1</translation>
    </message>
    <message>
        <source>%1 is longer than four bytes</source>
        <translation>%1 ocupa más de cuatro bytes</translation>
    </message>
    <message>
        <source>channel message is missing a data byte</source>
        <translation>al mensaje de canal le falta un byte de datos</translation>
    </message>
    <message>
        <source>track %1, byte %2: %3</source>
        <translation>pista %1, byte %2: %3</translation>
    </message>
    <message>
        <source>it does not start with a MIDI header (MThd)</source>
        <translation>no empieza con una cabecera MIDI (MThd)</translation>
    </message>
    <message>
        <source>the header chunk is truncated</source>
        <translation>el bloque de cabecera está truncado</translation>
    </message>
    <message>
        <source>the header chunk is only %1 bytes long</source>
        <translation>el bloque de cabecera solo mide %1 bytes</translation>
    </message>
    <message>
        <source>format 2 (independent sequences) is not supported</source>
        <translation>el formato 2 (secuencias independientes) no es compatible</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>formato desconocido %1</translation>
    </message>
    <message>
        <source>SMPTE time division is not supported</source>
        <translation>la división de tiempo SMPTE no es compatible</translation>
    </message>
    <message>
        <source>the time division is zero</source>
        <translation>la división de tiempo es cero</translation>
    </message>
    <message>
        <source>track %1 of %2 is missing</source>
        <translation>falta la pista %1 de %2</translation>
    </message>
    <message>
        <source>track %1&apos;s chunk is truncated (%2 bytes declared, %3 present)</source>
        <translation>el bloque de la pista %1 está truncado (%2 bytes declarados, %3 presentes)</translation>
    </message>
    <message>
        <source>a chunk is truncated (%1 bytes declared, %2 present)</source>
        <translation>un bloque está truncado (%1 bytes declarados, %2 presentes)</translation>
    </message>
    <message>
        <source>it is longer than 24 hours</source>
        <translation>dura más de 24 horas</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
</context>
<context>
    <name>MusicAid</name>
    <message>
        <source>Check the answer first. Then the music of the question can be shown.</source>
        <translation>Primero comprueba la respuesta. Después se podrá mostrar la partitura de la pregunta.</translation>
    </message>
    <message>
        <source>The music is saved as a PDF file (.pdf) or a PNG picture (.png): give the file name one of these endings.</source>
        <translation>La partitura se guarda como archivo PDF (.pdf) o imagen PNG (.png): pon al nombre del archivo una de estas terminaciones.</translation>
    </message>
    <message>
        <source>Show the &amp;Music</source>
        <translation>Ver la &amp;partitura</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Tu respuesta: %1</translation>
    </message>
    <message>
        <source>Save the Music</source>
        <translation>Guardar la partitura</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;PNG pictures (*.png)</source>
        <translation>Archivos PDF (*.pdf);;Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture of the music could not be made.</source>
        <translation>No se pudo crear la imagen de la partitura.</translation>
    </message>
</context>
<context>
    <name>MusicNames</name>
    <message>
        <source>No music names for the language &quot;%1&quot;</source>
        <translation>No hay nombres musicales para el idioma «%1»</translation>
    </message>
    <message>
        <source>The music names &quot;%1&quot; are not of the language &quot;%2&quot;</source>
        <translation>Los nombres musicales «%1» no son del idioma «%2»</translation>
    </message>
</context>
<context>
    <name>NamingFile</name>
    <message>
        <source>The music names &quot;%1&quot;</source>
        <translation>Los nombres musicales «%1»</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <source>, key &quot;%1&quot;</source>
        <translation>, clave «%1»</translation>
    </message>
    <message>
        <source>the value must hold %1 exactly once, where the root goes</source>
        <translation>el valor debe contener %1 exactamente una vez, donde va la fundamental</translation>
    </message>
    <message>
        <source>a spoken form is words only, without &quot;%1&quot;</source>
        <translation>una forma hablada solo lleva palabras, sin «%1»</translation>
    </message>
    <message>
        <source>an alternative is empty</source>
        <translation>una alternativa está vacía</translation>
    </message>
    <message>
        <source>the value must be &quot;ignored&quot; or &quot;significant&quot;</source>
        <translation>el valor debe ser «ignored» o «significant»</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>la línea ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la línea no es texto UTF-8</translation>
    </message>
    <message>
        <source>the line holds a control character</source>
        <translation>la línea contiene un carácter de control</translation>
    </message>
    <message>
        <source>the line is neither a comment nor &quot;key = value&quot;</source>
        <translation>la línea no es ni un comentario ni «clave = valor»</translation>
    </message>
    <message>
        <source>not a key name</source>
        <translation>no es un nombre de clave</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>given twice (first on line %1)</source>
        <translation>aparece dos veces (la primera, en la línea %1)</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>el valor está vacío</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>el valor tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>missing (the table has others of its group)</source>
        <translation>falta (la tabla tiene otras claves de su grupo)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
</context>
<context>
    <name>NewAssignmentDialog</name>
    <message>
        <source>New Assignment</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>A &amp;teachers&apos; set on the server:</source>
        <translation>Un conjunto de los &amp;profesores en el servidor:</translation>
    </message>
    <message>
        <source>A question file of the c&amp;ourse:</source>
        <translation>Un archivo de preguntas del c&amp;urso:</translation>
    </message>
    <message>
        <source>A question &amp;file:</source>
        <translation>Un &amp;archivo de preguntas:</translation>
    </message>
    <message>
        <source>Teachers&apos; sets on the server</source>
        <translation>Conjuntos de los profesores en el servidor</translation>
    </message>
    <message>
        <source>%1 (%2 questions, %3)</source>
        <translation>%1 (%2 preguntas, %3)</translation>
    </message>
    <message>
        <source>Question files of the course</source>
        <translation>Archivos de preguntas del curso</translation>
    </message>
    <message>
        <source>Question file</source>
        <translation>Archivo de preguntas</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Question files (*.zav)</source>
        <translation>Archivos de preguntas (*.zav)</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>O&amp;pens:</source>
        <translation>Se a&amp;bre:</translation>
    </message>
    <message>
        <source>&amp;Due:</source>
        <translation>&amp;Fecha límite:</translation>
    </message>
    <message>
        <source>&amp;Result counts:</source>
        <translation>&amp;Resultado que cuenta:</translation>
    </message>
    <message>
        <source>&amp;Give</source>
        <translation>Asi&amp;gnar</translation>
    </message>
    <message>
        <source>Choose a class.</source>
        <translation>Elige una clase.</translation>
    </message>
    <message>
        <source>Choose a question set.</source>
        <translation>Elige un conjunto de preguntas.</translation>
    </message>
    <message>
        <source>The due time must come after the opening.</source>
        <translation>La fecha límite debe ser posterior a la apertura.</translation>
    </message>
    <message>
        <source>%1 (1 question, %2)</source>
        <translation>%1 (1 pregunta, %2)</translation>
    </message>
    <message>
        <source>The set would be named &quot;%1&quot;, which a student&apos;s program cannot write: %2. Rename the question file.</source>
        <translation>El conjunto se llamaría «%1», y el programa de un alumno no puede escribirlo así: %2. Cambia el nombre del archivo de preguntas.</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>It is not a folder</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>No se puede abrir la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>No keyring is running on this desktop.</source>
        <translation>No hay ningún llavero en funcionamiento en este escritorio.</translation>
    </message>
    <message>
        <source>The keyring refused access: %1</source>
        <translation>El llavero denegó el acceso: %1</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Error del llavero: %1</translation>
    </message>
</context>
<context>
    <name>PlaybackEngine</name>
    <message>
        <source>No sound device could be opened, so the progressions will play silently. Check that the computer&apos;s sound is working and restart the program to hear them.</source>
        <translation>No se pudo abrir ningún dispositivo de sonido, así que las progresiones se reproducirán sin sonido. Comprueba que el sonido del ordenador funciona y reinicia el programa para oírlas.</translation>
    </message>
    <message>
        <source>The sound device stopped working, so the progressions will play silently. Check that the computer&apos;s sound is working; the program tries it again each time Play is pressed.</source>
        <translation>El dispositivo de sonido dejó de funcionar, así que las progresiones se reproducirán sin sonido. Comprueba que el sonido del ordenador funciona; el programa vuelve a intentarlo cada vez que se pulsa Reproducir.</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <source>My Progress</source>
        <translation>Mi progreso</translation>
    </message>
    <message>
        <source>A quiz is in progress. Finish it (Quiz Mode &gt; Off) before you change the question file.</source>
        <translation>Hay una prueba en curso. Termínala (Modo prueba &gt; Desactivado) antes de cambiar el archivo de preguntas.</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>no se conoce ninguna carpeta propia (HOME no está definido)</translation>
    </message>
    <message>
        <source>No weak-spot set was made: %1</source>
        <translation>No se creó el conjunto de puntos débiles: %1</translation>
    </message>
</context>
<context>
    <name>ProgressQueries</name>
    <message>
        <source>this session</source>
        <extracomment>a period of the answers counted; a column header takes it with its first letter made a capital</extracomment>
        <translation>esta sesión</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>los últimos 7 días</translation>
    </message>
    <message>
        <source>all time</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>desde siempre</translation>
    </message>
</context>
<context>
    <name>ProgressRecorder</name>
    <message>
        <source>Your answers not yet stored cannot be kept in %1 either: %2</source>
        <translation>Tus respuestas aún no guardadas tampoco se pueden conservar en %1: %2</translation>
    </message>
    <message>
        <source>The answers kept from an earlier run cannot be read (%1). %2</source>
        <translation>No se pueden leer las respuestas conservadas de una ejecución anterior (%1). %2</translation>
    </message>
    <message>
        <source>The file was left as it is, and answers of this run that cannot be stored are kept only until the program ends.</source>
        <translation>El archivo se dejó como estaba, y las respuestas de esta ejecución que no se puedan guardar se conservan solo hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>El archivo se conservó como %1.</translation>
    </message>
    <message>
        <source>Your answers cannot be stored in the progress record %1: %2. %3</source>
        <translation>Tus respuestas no se pueden guardar en el registro de progreso %1: %2. %3</translation>
    </message>
    <message>
        <source>They are kept until the program ends, and stored if it can be written again before then.</source>
        <translation>Se conservan hasta que se cierre el programa, y se guardarán si antes se puede volver a escribir en él.</translation>
    </message>
    <message>
        <source>They are kept and stored when it can be written again.</source>
        <translation>Se conservan y se guardarán cuando se pueda volver a escribir en él.</translation>
    </message>
</context>
<context>
    <name>ProgressSchema</name>
    <message>
        <source>it was written by a newer version of the program (version %1)</source>
        <translation>lo escribió una versión más reciente del programa (versión %1)</translation>
    </message>
    <message>
        <source>the schema of version %1 is not known</source>
        <translation>no se conoce el esquema de la versión %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>falta %1</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the database gave no reason</source>
        <translation>la base de datos no dio ningún motivo</translation>
    </message>
    <message>
        <source>%1, and it could not be renamed aside</source>
        <translation>%1, y no se pudo apartar con otro nombre</translation>
    </message>
    <message>
        <source>The progress record %1 could not be read (%2). It was kept as %3 and a new record was started.</source>
        <translation>No se pudo leer el registro de progreso %1 (%2). Se conservó como %3 y se empezó un registro nuevo.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <translation>no se puede examinar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is damaged or not a database</source>
        <translation>está dañado o no es una base de datos</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>no se conoce ninguna carpeta propia (HOME no está definido)</translation>
    </message>
    <message>
        <source>the %1 driver of Qt SQL is not installed (Debian: libqt6sql6-sqlite)</source>
        <translation>el controlador %1 de Qt SQL no está instalado (Debian: libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>it holds something the program did not make: %1</source>
        <translation>contiene algo que no creó el programa: %1</translation>
    </message>
    <message>
        <source>it vanished as it was opened</source>
        <translation>desapareció al abrirlo</translation>
    </message>
    <message>
        <source>the program ended before they were stored</source>
        <translation>el programa terminó antes de guardarlas</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>My Progress</source>
        <translation>Mi progreso</translation>
    </message>
    <message>
        <source>&amp;Where I am</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Dónde estoy</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Acorde por acorde</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>Con&amp;fusiones</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Evolución</translation>
    </message>
    <message>
        <source>&amp;Practise Weak Spots</source>
        <translation>&amp;Practicar puntos débiles</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Question file</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Archivo de preguntas</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>a column header: the level of a question file</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Last score</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Última puntuación</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>a column header: the best score of a question file</extracomment>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Preguntas comprobadas</translation>
    </message>
    <message>
        <source>Question files practised</source>
        <translation>Archivos de preguntas practicados</translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation>Con&amp;tinuar</translation>
    </message>
    <message>
        <source>Chord played</source>
        <extracomment>a column header</extracomment>
        <translation>Acorde tocado</translation>
    </message>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Aciertos acorde por acorde</translation>
    </message>
    <message>
        <source>&amp;Answers of:</source>
        <translation>&amp;Respuestas de:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>No se puede leer el registro de progreso %1: %2.</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>Part of the progress record could not be read: %1</source>
        <translation>No se pudo leer parte del registro de progreso: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Wrong inversion, all time</source>
        <extracomment>a column header</extracomment>
        <translation>Inversión errónea, desde siempre</translation>
    </message>
    <message>
        <source>%1 over all time</source>
        <translation>%1 (desde siempre)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No confusions in %1.</source>
        <translation>Sin confusiones (%1).</translation>
    </message>
    <message>
        <source>Largest confusions:
</source>
        <translation>Mayores confusiones:
</translation>
    </message>
    <message>
        <source>WeakSpots was written and opened. Why these questions, by the number in each title (counted over your last %1 answers to each chord, where the Confusions page counts every answer of its period; a chord answered right %2 times running counts no more):
</source>
        <translation>Se escribió y se abrió WeakSpots. Por qué estas preguntas, según el número de cada título (contado sobre tus últimas %1 respuestas a cada acorde, mientras que la página Confusiones cuenta todas las respuestas de su periodo; un acorde acertado %2 veces seguidas ya no cuenta):
</translation>
    </message>
    <message>
        <source>Weak spot %1 (%2 %3): %4</source>
        <extracomment>%2 is a key, &quot;G&quot;; %3 its mode as the program&apos;s chord symbol, Maj or min</extracomment>
        <translation>Punto débil %1 (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1</source>
        <translation>ocupa más de %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>No se pudo cargar el flujo</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>A scores file name cannot be empty, &quot;.&quot; or &quot;..&quot;, nor contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>El nombre de un archivo de puntuaciones no puede estar vacío, ser «.» o «..», ni contener «/», «\» ni caracteres de control.</translation>
    </message>
    <message>
        <source>A scores file name can be at most %1 bytes long in this folder, and this one has %2 (a letter beyond plain A to Z takes two to four).</source>
        <translation>En esta carpeta, el nombre de un archivo de puntuaciones puede tener como máximo %1 bytes, y este tiene %2 (una letra que no sea de la A a la Z simples ocupa de dos a cuatro).</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It would be larger than %2 MB, more than the program reads; the file is left as it was</source>
        <translation>No se puede crear el archivo «%1». Ocuparía más de %2 MB, más de lo que lee el programa; el archivo queda como estaba</translation>
    </message>
</context>
<context>
    <name>ScorePrinter</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>La impresora «%1» no está disponible</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <translation>No se puede imprimir en «%1»</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the page has no printable area</source>
        <translation>No se puede imprimir en «%1»: la página no tiene área imprimible</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be started</source>
        <translation>No se puede imprimir en «%1»: no se pudo iniciar el trabajo de impresión</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be finished</source>
        <translation>No se puede imprimir en «%1»: no se pudo terminar el trabajo de impresión</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: page %2 could not be started</source>
        <translation>No se puede imprimir en «%1»: no se pudo empezar la página %2</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>The picture of the score is too large to make.</source>
        <translation>La imagen de la partitura es demasiado grande para crearla.</translation>
    </message>
    <message>
        <source>The PDF file of the score could not be made.</source>
        <translation>No se pudo crear el archivo PDF de la partitura.</translation>
    </message>
</context>
<context>
    <name>ScoreSpeech</name>
    <message>
        <source>soprano</source>
        <translation>soprano</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>contralto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>tenor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>%1 six</source>
        <extracomment>a chord in first inversion, spoken: %1 is the chord, &quot;five&quot;</extracomment>
        <translation>%1, primera inversión</translation>
    </message>
    <message>
        <source>%1 six four</source>
        <extracomment>a chord in second inversion, spoken: %1 is the chord</extracomment>
        <translation>%1, segunda inversión</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a note of a bar, spoken: %1 the voice, &quot;soprano&quot;; %2 its pitch, &quot;C sharp 4&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>silencio</translation>
    </message>
    <message>
        <source>inner voices hidden</source>
        <translation>voces interiores ocultas</translation>
    </message>
    <message>
        <source>bar %1, %2: %3</source>
        <extracomment>a bar, spoken: its number, its chord and its notes</extracomment>
        <translation>compás %1, %2: %3</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <extracomment>after a bar the student answered wrong, spoken</extracomment>
        <translation>%1, incorrecto</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <extracomment>the picture of the music, as a screen reader names it</extracomment>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Bass</source>
        <translation>Resaltar el &amp;bajo</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Soprano</source>
        <translation>Resaltar el &amp;soprano</translation>
    </message>
    <message>
        <source>&amp;Hide the Inner Voices</source>
        <translation>&amp;Ocultar las voces interiores</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>The Music: %1</source>
        <translation>Partitura: %1</translation>
    </message>
</context>
<context>
    <name>SecondCourseMenu</name>
    <message>
        <source>Second Course</source>
        <translation>Segundo curso</translation>
    </message>
</context>
<context>
    <name>ServiceFile</name>
    <message>
        <source>Line %1 of %2 is longer than %3 characters.</source>
        <translation>La línea %1 de %2 tiene más de %3 caracteres.</translation>
    </message>
    <message>
        <source>%1 names more than %2 services.</source>
        <translation>%1 contiene más de %2 servicios.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a setting libpq takes in a service: %3</source>
        <translation>La línea %1 de %2 no es un ajuste que libpq admita en un servicio: %3</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 holds a password (%3=). A password never belongs in a service file: ask whoever set it up to remove that line. Vorelle asks for your password and can keep it in the desktop&apos;s keyring.</source>
        <translation>El servicio «%1» de %2 contiene una contraseña (%3=). Una contraseña nunca debe estar en un archivo de servicios: pide a quien lo configuró que quite esa línea. Vorelle te pide la contraseña y puede guardarla en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>no sslmode</source>
        <translation>sin sslmode</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 has %3. Vorelle connects to a class server only with sslmode=verify-full, which checks the server&apos;s certificate and name against the school&apos;s certificate authority: ask the school for a service entry with it.</source>
        <translation>Servicio «%1» de %2: %3. Vorelle solo se conecta a un servidor de la clase con sslmode=verify-full, que comprueba el certificado y el nombre del servidor con la autoridad de certificación de la escuela: pide a la escuela una entrada de servicio con ese ajuste.</translation>
    </message>
</context>
<context>
    <name>SetWriter</name>
    <message>
        <source>a symbolic link</source>
        <extracomment>what is in the way of a file of a question set: &quot;... is in the way and is a folder&quot;</extracomment>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>un objeto que no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is in the way and is %2, not a file of a question set; remove it or choose another name</source>
        <translation>%1 está en medio y es %2, no un archivo de un conjunto de preguntas; elimínalo o elige otro nombre</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1: %2</source>
        <translation>no se puede crear una carpeta temporal en %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1</source>
        <translation>no se puede crear una carpeta temporal en %1</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 while replacing it</source>
        <translation>no se puede conservar una copia de %1 al reemplazarlo</translation>
    </message>
    <message>
        <source>cannot prepare the set in %1: %2</source>
        <translation>no se puede preparar el conjunto en %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>no se puede reemplazar %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation>no se puede mover %1 a %2</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>The class server %1 did not answer within %2 seconds. Try again later, or ask the school whether it is running.</source>
        <translation>El servidor de la clase %1 no respondió en %2 segundos. Vuelve a intentarlo más tarde, o pregunta a la escuela si está en funcionamiento.</translation>
    </message>
    <message>
        <source>The login or the password is wrong.</source>
        <translation>El usuario o la contraseña no son correctos.</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>No se puede conectar con el servidor de la clase: %1</translation>
    </message>
    <message>
        <source>Type the login the school gave you.</source>
        <translation>Escribe el usuario que te dio la escuela.</translation>
    </message>
    <message>
        <source>A login is at most 63 characters.</source>
        <translation>Un usuario tiene como máximo 63 caracteres.</translation>
    </message>
    <message>
        <source>A login has only letters, digits, &apos;_&apos;, &apos;-&apos; and &apos;.&apos;: check what you typed.</source>
        <translation>Un usuario solo tiene letras, dígitos, «_», «-» y «.»: revisa lo que has escrito.</translation>
    </message>
    <message>
        <source>The new password must have at least %1 characters.</source>
        <translation>La nueva contraseña debe tener al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>The new password may have at most %1 characters.</source>
        <translation>La nueva contraseña puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The two new passwords differ: type the same one twice.</source>
        <translation>Las dos contraseñas nuevas no coinciden: escribe la misma dos veces.</translation>
    </message>
    <message>
        <source>The new password must differ from the one you were given.</source>
        <translation>La nueva contraseña debe ser distinta de la que te dieron.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Escribe tu contraseña.</translation>
    </message>
    <message>
        <source>The connection to the class server is not encrypted.</source>
        <translation>La conexión con el servidor de la clase no está cifrada.</translation>
    </message>
    <message>
        <source>The class server refused the sign-in: %1</source>
        <translation>El servidor de la clase rechazó el inicio de sesión: %1</translation>
    </message>
    <message>
        <source>The login %1 is not a student or a teacher on this class server.</source>
        <translation>El usuario %1 no es alumno ni profesor en este servidor de la clase.</translation>
    </message>
    <message>
        <source>Cannot make the new password&apos;s verifier: %1</source>
        <translation>No se puede generar el verificador de la nueva contraseña: %1</translation>
    </message>
    <message>
        <source>The class server did not take the new password: %1</source>
        <translation>El servidor de la clase no aceptó la nueva contraseña: %1</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Class server</source>
        <translation>Servidor de la clase</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Remember on this computer</source>
        <translation>&amp;Recordar en este ordenador</translation>
    </message>
    <message>
        <source>Remember on this computer</source>
        <translation>Recordar en este ordenador</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s keyring. Leave it unticked on a shared computer.</source>
        <translation>Guarda la contraseña en el llavero del escritorio. Déjalo sin marcar en un ordenador compartido.</translation>
    </message>
    <message>
        <source>This is the password the school gave you. Choose a new one of at least %1 characters; the school never sees it.</source>
        <translation>Esta es la contraseña que te dio la escuela. Elige una nueva de al menos %1 caracteres; la escuela nunca la ve.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Nueva contraseña, otra vez</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>Otra &amp;vez:</translation>
    </message>
    <message>
        <source>Sign-in status</source>
        <translation>Estado del inicio de sesión</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Class &amp;server:</source>
        <translation>&amp;Servidor de la clase:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>No class server is set up on this computer. The school gives you a service file: save it as %1 and open this window again.</source>
        <translation>No hay ningún servidor de la clase configurado en este ordenador. La escuela te da un archivo de servicios: guárdalo como %1 y vuelve a abrir esta ventana.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Escribe tu contraseña.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Cancelled: not signed in.</source>
        <translation>Cancelado: no se ha iniciado sesión.</translation>
    </message>
    <message>
        <source>Choose your own password to finish signing in.</source>
        <translation>Elige tu propia contraseña para terminar de iniciar sesión.</translation>
    </message>
    <message>
        <source>Signed in as a teacher.</source>
        <translation>Sesión iniciada como profesor.</translation>
    </message>
    <message>
        <source>Signed in as a student.</source>
        <translation>Sesión iniciada como alumno.</translation>
    </message>
</context>
<context>
    <name>SpelledPitch</name>
    <message>
        <source>%1 double flat %2</source>
        <extracomment>a pitch, spoken: %1 its letter, %2 its octave</extracomment>
        <translation>%1 doble bemol %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <translation>%1 bemol %2</translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <translation>%1 sostenido %2</translation>
    </message>
    <message>
        <source>%1 double sharp %2</source>
        <translation>%1 doble sostenido %2</translation>
    </message>
</context>
<context>
    <name>SpokenChords</name>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message>
        <source>bar %1, %2</source>
        <translation>compás %1, %2</translation>
    </message>
</context>
<context>
    <name>SqlSteps</name>
    <message>
        <source>the database driver gives no SQLite handle</source>
        <translation>el controlador de la base de datos no da ningún identificador de SQLite</translation>
    </message>
    <message>
        <source>SQLite&apos;s defensive mode cannot be set</source>
        <translation>no se puede activar el modo defensivo de SQLite</translation>
    </message>
    <message>
        <source>SQLite&apos;s untrusted schema cannot be set</source>
        <translation>no se puede marcar como no fiable el esquema de SQLite</translation>
    </message>
</context>
<context>
    <name>StudentRecord</name>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Aciertos acorde por acorde</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <translation>&amp;Acorde por acorde</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <translation>Con&amp;fusiones</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Evolución</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1: record</source>
        <translation>%1: ficha</translation>
    </message>
    <message>
        <source>No confusions yet.</source>
        <translation>Todavía no hay confusiones.</translation>
    </message>
    <message>
        <source>Largest confusions:</source>
        <translation>Mayores confusiones:</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>No se pudo leer la ficha: %1</translation>
    </message>
</context>
<context>
    <name>StudentsModel</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aún sin datos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Checks this week</source>
        <translation>Comprobaciones esta semana</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Assignments done</source>
        <translation>Tareas hechas</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Última conexión</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>the class server refused: %1</source>
        <translation>rechazo del servidor de la clase: %1</translation>
    </message>
    <message>
        <source>sent to the class %1</source>
        <translation>último envío a la clase: %1</translation>
    </message>
    <message>
        <source>class server not reached (%1)</source>
        <translation>no se pudo contactar con el servidor de la clase (%1)</translation>
    </message>
    <message>
        <source>no results to send to the class</source>
        <translation>no hay resultados que enviar a la clase</translation>
    </message>
    <message>
        <source>1 result waiting (offline)</source>
        <translation>1 resultado pendiente (sin conexión)</translation>
    </message>
    <message>
        <source>%1 results waiting (offline)</source>
        <translation>%1 resultados pendientes (sin conexión)</translation>
    </message>
    <message>
        <source>1 result waiting; the class server refused: %1</source>
        <translation>1 resultado pendiente; rechazo del servidor de la clase: %1</translation>
    </message>
    <message>
        <source>%1 results waiting; the class server refused: %2</source>
        <translation>%1 resultados pendientes; rechazo del servidor de la clase: %2</translation>
    </message>
    <message>
        <source>the progress record cannot be read for the class: %1</source>
        <translation>no se puede leer el registro de progreso para la clase: %1</translation>
    </message>
    <message>
        <source>a result was refused: %1</source>
        <translation>se rechazó un resultado: %1</translation>
    </message>
    <message>
        <source>1 result waiting</source>
        <translation>1 resultado pendiente</translation>
    </message>
    <message>
        <source>%1 results waiting</source>
        <translation>%1 resultados pendientes</translation>
    </message>
    <message>
        <source>1 older than 7 days</source>
        <translation>1 con más de 7 días</translation>
    </message>
    <message>
        <source>%1 older than 7 days</source>
        <translation>%1 con más de 7 días</translation>
    </message>
</context>
<context>
    <name>Synthesizer</name>
    <message>
        <source>No General MIDI SoundFont is installed (looked for %1); install the package fluid-soundfont-gm</source>
        <translation>No hay instalado ningún SoundFont General MIDI (se buscó %1); instala el paquete fluid-soundfont-gm</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Cannot create the synthesizer&apos;s settings</source>
        <translation>No se puede crear la configuración del sintetizador</translation>
    </message>
    <message>
        <source>Cannot create the FluidSynth synthesizer</source>
        <translation>No se puede crear el sintetizador FluidSynth</translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation>No se puede cargar el SoundFont «%1»</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Play</source>
        <extracomment>the player&apos;s buttons, as tooltips and spoken names; Prev goes back to the progression&apos;s start</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Al inicio</translation>
    </message>
</context>
<context>
    <name>TScoreRecord</name>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>%1 from the file &quot;%2&quot;</source>
        <extracomment>an error, then the score file it is about</extracomment>
        <translation>%1 (archivo «%2»)</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Vorelle: My Classes</source>
        <translation>Vorelle: Mis clases</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>E&amp;xport Class Results...</source>
        <translation>E&amp;xportar resultados de la clase...</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Alumnos</translation>
    </message>
    <message>
        <source>Class con&amp;fusions</source>
        <translation>Con&amp;fusiones de la clase</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>&amp;Tareas</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>No se puede conectar con el servidor de la clase: %1</translation>
    </message>
    <message>
        <source>This login has no teacher&apos;s rights on the class server.</source>
        <translation>Esta cuenta no tiene permisos de profesor en el servidor de la clase.</translation>
    </message>
    <message>
        <source>This login teaches no class on the class server.</source>
        <translation>Esta cuenta no tiene ninguna clase a su cargo en el servidor de la clase.</translation>
    </message>
    <message>
        <source>Students of the class</source>
        <translation>Alumnos de la clase</translation>
    </message>
    <message>
        <source>Press Enter on a student to open their record.</source>
        <translation>Pulsa Intro sobre un alumno para abrir su ficha.</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>A&amp;brir ficha</translation>
    </message>
    <message>
        <source>The class&apos;s confusions</source>
        <translation>Confusiones de la clase</translation>
    </message>
    <message>
        <source>Assignments of the class</source>
        <translation>Tareas de la clase</translation>
    </message>
    <message>
        <source>Grades of the assignment</source>
        <translation>Notas de la tarea</translation>
    </message>
    <message>
        <source>&amp;New Assignment...</source>
        <translation>N&amp;ueva tarea...</translation>
    </message>
    <message>
        <source>Export &amp;Grades...</source>
        <translation>Exportar &amp;notas...</translation>
    </message>
    <message>
        <source>Who did the assignment chosen above:</source>
        <translation>Quién ha hecho la tarea elegida arriba:</translation>
    </message>
    <message>
        <source>Read from the class server at %1.</source>
        <translation>Leído del servidor de la clase a las %1.</translation>
    </message>
    <message>
        <source>Live updates stopped (%1); the view is read again every minute.</source>
        <translation>Se detuvieron las actualizaciones en directo (%1); la vista se vuelve a leer cada minuto.</translation>
    </message>
    <message>
        <source>No confusions in this class yet.</source>
        <translation>Todavía no hay confusiones en esta clase.</translation>
    </message>
    <message>
        <source>The class&apos;s largest confusions:</source>
        <translation>Mayores confusiones de la clase:</translation>
    </message>
    <message>
        <source>The assignment was not given: %1</source>
        <translation>No se asignó la tarea: %1</translation>
    </message>
    <message>
        <source>Choose an assignment first.</source>
        <translation>Elige primero una tarea.</translation>
    </message>
    <message>
        <source>Export Grades</source>
        <translation>Exportar notas</translation>
    </message>
    <message>
        <source>Export Class Results</source>
        <translation>Exportar resultados de la clase</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No se guardó: %1</translation>
    </message>
    <message>
        <source>%1, students: %2</source>
        <translation>%1, alumnos: %2</translation>
    </message>
</context>
<context>
    <name>TfrmFilePlayer</name>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>the position in the music being played</extracomment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>the keyboard key that enters the chord</extracomment>
        <translation>tecla %1</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Mayús+%1</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Previous Question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Erase All Chords</source>
        <translation>Borrar acordes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Next Question File</source>
        <translation>Archivo siguiente</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Derecha</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s caption and, in brackets, the keyboard key that presses it</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key or keys that enter the chord</extracomment>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Key Shift+%1</source>
        <translation>Teclas Mayús+%1</translation>
    </message>
    <message>
        <source>Play (P)</source>
        <translation>Reproducir (P)</translation>
    </message>
    <message>
        <source>Major + Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key, such as &quot;i, iv&quot;</extracomment>
        <translation>Mayor + préstamo %1</translation>
    </message>
    <message>
        <source>Zav Chord Function &amp; Names Identification</source>
        <translation>Zav: identificación de funciones &amp; nombres de acordes</translation>
    </message>
    <message>
        <source>Functions:</source>
        <translation>Grados:</translation>
    </message>
    <message>
        <source>Previous  Question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Maj. Key:</source>
        <extracomment>the major key of the question, not a key of the keyboard</extracomment>
        <translation>Ton. may.:</translation>
    </message>
    <message>
        <source>Min. Key:</source>
        <extracomment>the minor key of the question, not a key of the keyboard</extracomment>
        <translation>Ton. men.:</translation>
    </message>
    <message>
        <source>Reset Scoring</source>
        <translation>Borrar puntuación</translation>
    </message>
    <message>
        <source>File Num.</source>
        <translation>N.º archivo</translation>
    </message>
    <message>
        <source>Question Num.</source>
        <translation>N.º preg.</translation>
    </message>
    <message>
        <source>Av. Hearings</source>
        <translation>Media escuchas</translation>
    </message>
    <message>
        <source>Ques. Hearings</source>
        <translation>Escuchas preg.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Quiz Mode</source>
        <translation>Modo prueba</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>quiz mode switched off</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Prepare Quiz</source>
        <translation>Preparar prueba</translation>
    </message>
    <message>
        <source>Quiz in Progress</source>
        <translation>Prueba en curso</translation>
    </message>
    <message>
        <source>Review Scores</source>
        <translation>Revisar puntuaciones</translation>
    </message>
    <message>
        <source>Print Scores</source>
        <translation>Imprimir puntuaciones</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mi progreso</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Function/Chord/Quality</source>
        <translation>Grado/Cifrado/Tipo</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Chord Symbols</source>
        <translation>Cifrados</translation>
    </message>
    <message>
        <source>Qualities</source>
        <translation>Tipos de acorde</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Mixed Diatonic Chords</source>
        <translation>Acordes diatónicos mezclados</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key</extracomment>
        <translation>Acordes de préstamo %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Program Help</source>
        <translation>Ayuda del programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Vorelle %1
Ear training for harmony: chord functions, chord symbols and chord qualities.

This program is provided &quot;as is&quot;, without warranty of any kind, express or implied.</source>
        <translation>Vorelle %1
Entrenamiento auditivo de armonía: funciones, cifrados y tipos de acordes.

Este programa se ofrece «tal cual», sin garantía de ningún tipo, ni expresa ni implícita.</translation>
    </message>
    <message>
        <source>Unknown level item %1</source>
        <translation>Elemento de nivel desconocido: %1</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file of the second course.</source>
        <translation>¡Enhorabuena! Ese es el último archivo de preguntas del segundo curso.</translation>
    </message>
    <message>
        <source>No question file is open, so there is no next question file. Choose a level from the Levels menu, or open a set with File &gt; Open.</source>
        <translation>No hay ningún archivo de preguntas abierto, así que no hay archivo de preguntas siguiente. Elige un nivel en el menú Niveles, o abre un conjunto con Archivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question file of the course, so there is no next question file to open. Choose a level from the Levels menu, or open another set with File &gt; Open.</source>
        <translation>«%1» no es un archivo de preguntas del curso, así que no hay un archivo de preguntas siguiente que abrir. Elige un nivel en el menú Niveles, o abre otro conjunto con Archivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file.</source>
        <translation>¡Enhorabuena! Ese es el último archivo de preguntas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>The question file names the MIDI file &quot;%1&quot;, which is refused: %2; a question file names only files in its own folder</source>
        <translation>El archivo de preguntas nombra el archivo MIDI «%1», que se rechaza: %2; un archivo de preguntas solo nombra archivos de su propia carpeta</translation>
    </message>
    <message>
        <source>ZAV files (*.zav)</source>
        <translation>Archivos ZAV (*.zav)</translation>
    </message>
    <message>
        <source>My question sets</source>
        <translation>Mis conjuntos de preguntas</translation>
    </message>
    <message>
        <source>Vorelle course</source>
        <translation>Curso de Vorelle</translation>
    </message>
    <message>
        <source>No file was selected</source>
        <translation>No se seleccionó ningún archivo</translation>
    </message>
    <message>
        <source>Last question. Your score &gt; 90%. Click &quot;Yes&quot; and go on to next question file; OR click &quot;Retry&quot; and shuffle and repeat these questions?.</source>
        <extracomment>&quot;Yes&quot; and &quot;Retry&quot; are the box&apos;s buttons</extracomment>
        <translation>Última pregunta. Tu puntuación es &gt; 90%. Pulsa «Sí» para pasar al siguiente archivo de preguntas, O pulsa «Reintentar» para barajar y repetir estas preguntas.</translation>
    </message>
    <message>
        <source>Last Question. Your score &lt; 90%. Click &quot;Retry&quot; and Shuffle and Repeat for better score. If &quot;No&quot;, next question File opens automatically.</source>
        <extracomment>&quot;Retry&quot; and &quot;No&quot; are the box&apos;s buttons</extracomment>
        <translation>Última pregunta. Tu puntuación es &lt; 90%. Pulsa «Reintentar» para barajar y repetir las preguntas y mejorar la puntuación. Si pulsas «No», se abre automáticamente el siguiente archivo de preguntas.</translation>
    </message>
    <message>
        <source>There are no previous questions.</source>
        <translation>No hay preguntas anteriores.</translation>
    </message>
    <message>
        <source>Scores File Name</source>
        <translation>Nombre del archivo de puntuaciones</translation>
    </message>
    <message>
        <source>Please name your scores file.</source>
        <translation>Pon nombre a tu archivo de puntuaciones.</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>How many test questions?</source>
        <translation>¿Cuántas preguntas tendrá la prueba?</translation>
    </message>
    <message>
        <source>Please Begin again and type a valid number</source>
        <translation>Empieza de nuevo y escribe un número válido</translation>
    </message>
    <message>
        <source>20 is maximum number of test questions in one file. Therefore there will be 20 test questions.</source>
        <translation>20 es el número máximo de preguntas de prueba en un archivo. Por tanto, habrá 20 preguntas de prueba.</translation>
    </message>
    <message>
        <source>Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you need previous scores</source>
        <extracomment>YES and NO are the box&apos;s buttons</extracomment>
        <translation>Pulsa SÍ si es una PRUEBA NUEVA y quieres borrar TODAS las puntuaciones anteriores. Pulsa NO si necesitas las puntuaciones anteriores</translation>
    </message>
    <message>
        <source>Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin.</source>
        <translation>Elige Grados, Cifrados o Tipos de acorde; elige el nivel o el número de archivo; pulsa el triángulo verde para empezar.</translation>
    </message>
    <message>
        <source>END OF QUIZ. Do you wish to review score?</source>
        <translation>FIN DE LA PRUEBA. ¿Quieres revisar la puntuación?</translation>
    </message>
    <message>
        <source>What is the name of your scores file?</source>
        <translation>¿Cómo se llama tu archivo de puntuaciones?</translation>
    </message>
    <message>
        <source>I cannot find that file.</source>
        <translation>No encuentro ese archivo.</translation>
    </message>
    <message>
        <source>Ready to print scores?</source>
        <translation>¿Listo para imprimir las puntuaciones?</translation>
    </message>
    <message>
        <source>%1 has no dominant of its own</source>
        <translation>%1 no tiene dominante propia</translation>
    </message>
    <message>
        <source>That was the last chord.</source>
        <translation>Ese era el último acorde.</translation>
    </message>
    <message>
        <source>no chord to figure</source>
        <translation>no hay ningún acorde que cifrar</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1 no admite %2</translation>
    </message>
    <message>
        <source>%1 of</source>
        <translation>%1 de</translation>
    </message>
    <message>
        <source>only five or five seven is applied</source>
        <translation>solo el quinto grado, con o sin séptima, puede ser dominante secundaria</translation>
    </message>
    <message>
        <source>Hide Answer</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>Assignments...</source>
        <translation>Tareas...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Clase...</translation>
    </message>
</context>
<context>
    <name>TrackBarAccessible</name>
    <message>
        <source>%1 s</source>
        <extracomment>seconds into the music</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>UnsavedChecks</name>
    <message>
        <source>it is no list of answers (%1)</source>
        <translation>no es una lista de respuestas (%1)</translation>
    </message>
    <message>
        <source>it is of a version this program does not read</source>
        <translation>es de una versión que este programa no lee</translation>
    </message>
    <message>
        <source>answer %1 of it cannot be read</source>
        <translation>no se puede leer su respuesta %1</translation>
    </message>
</context>
<context>
    <name>WeakSpotSet</name>
    <message>
        <source>the question set %1 in %2 was not written by Practise Weak Spots, so it is left as it is. Rename or move its files (%1.zav, %1_01.mid, ...) to practise your weak spots here.</source>
        <translation>el conjunto de preguntas %1 de %2 no lo escribió «Practicar puntos débiles», así que se deja como está. Cambia el nombre de sus archivos (%1.zav, %1_01.mid, ...) o muévelos para practicar aquí tus puntos débiles.</translation>
    </message>
    <message>
        <source>no question to practise yet</source>
        <translation>todavía no hay preguntas que practicar</translation>
    </message>
</context>
</TS>
