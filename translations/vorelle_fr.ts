<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>Week (from Monday); the number above a point is the chords answered that week; a dashed line: the highest level practised changes</source>
        <translation>Semaine (à partir du lundi)&#xa0;; le nombre au-dessus d’un point est le nombre d’accords répondus cette semaine-là&#xa0;; une ligne en tirets&#xa0;: le niveau le plus élevé travaillé change</translation>
    </message>
    <message>
        <source>Accuracy per week</source>
        <translation>Réussite par semaine</translation>
    </message>
    <message>
        <source>Week of %1: %2% of %3 chords</source>
        <translation>Semaine du %1&#xa0;: %2 % de %3 accords</translation>
    </message>
    <message>
        <source>, highest level %1</source>
        <translation>, niveau le plus élevé %1</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponses.</translation>
    </message>
</context>
<context>
    <name>AssignmentsDialog</name>
    <message>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Date limite</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>set not available</source>
        <translation>série non disponible</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <source>not done (past due)</source>
        <translation>non fait (date limite passée)</translation>
    </message>
    <message>
        <source>%1 of 1 question</source>
        <translation>%1 sur 1 question</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 sur %2 questions</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non fait</translation>
    </message>
    <message>
        <source>Sign in to your class (File &gt; Class...) to see its assignments.</source>
        <translation>Connectez-vous à votre classe (Fichier &gt; Classe…) pour voir ses devoirs.</translation>
    </message>
    <message>
        <source>Your classes have no assignments.</source>
        <translation>Vos classes n’ont aucun devoir.</translation>
    </message>
    <message>
        <source>Open an assignment&apos;s set from your own question sets with File &gt; Open; your checks on it are sent with the assignment.</source>
        <translation>Ouvrez la série d’un devoir parmi vos propres séries de questions avec Fichier &gt; Ouvrir&#xa0;; vos réponses vérifiées sont envoyées avec le devoir.</translation>
    </message>
</context>
<context>
    <name>AssignmentsModel</name>
    <message>
        <source>First check</source>
        <translation>Premier essai</translation>
    </message>
    <message>
        <source>Best check</source>
        <translation>Meilleur essai</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Dernier essai</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Question set</source>
        <translation>Série de questions</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Date limite</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat retenu</translation>
    </message>
    <message>
        <source>Students done</source>
        <translation>Élèves ayant fini</translation>
    </message>
</context>
<context>
    <name>BarExcerpt</name>
    <message>
        <source>The progression has no bar %1.</source>
        <translation>L’enchaînement n’a pas de mesure %1.</translation>
    </message>
</context>
<context>
    <name>BareFileName</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>il désigne un dossier</translation>
    </message>
    <message>
        <source>it holds a folder separator</source>
        <translation>il contient un séparateur de dossiers</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>il contient un caractère de contrôle</translation>
    </message>
</context>
<context>
    <name>CheckResult</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>bar %1: right chord, wrong inversion: you answered %2, it was %3</source>
        <translation>mesure %1&#xa0;: bon accord, mauvais renversement (réponse %2, attendu %3)</translation>
    </message>
    <message>
        <source>bar %1: you answered %2, it was %3</source>
        <translation>mesure %1&#xa0;: réponse %2, attendu %3</translation>
    </message>
    <message>
        <source>every chord right</source>
        <translation>tous les accords sont justes</translation>
    </message>
    <message>
        <source>bar %1 wrong</source>
        <translation>mesure %1 fausse</translation>
    </message>
    <message>
        <source>bars %1 wrong</source>
        <translation>mesures %1 fausses</translation>
    </message>
    <message>
        <source>bar %1: you answered nothing, it was %2</source>
        <translation>mesure %1&#xa0;: aucune réponse, attendu %2</translation>
    </message>
</context>
<context>
    <name>CheckResultLine</name>
    <message>
        <source>The first chord sets the key and is not scored.</source>
        <translation>Le premier accord établit la tonalité et n’est pas noté.</translation>
    </message>
</context>
<context>
    <name>CheckedFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a symbolic link, which is never written through; remove it or choose another name</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». C’est un lien symbolique, à travers lequel on n’écrit jamais&#xa0;; supprimez-le ou choisissez un autre nom</translation>
    </message>
</context>
<context>
    <name>ChordAccuracyModel</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1&#xa0;% sur %2</translation>
    </message>
    <message>
        <source>Chord played</source>
        <translation>Accord joué</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
</context>
<context>
    <name>ConfusionHeatmap</name>
    <message>
        <source>Confusions</source>
        <translation>Confusions</translation>
    </message>
    <message>
        <source>Rows: the chord played. Columns: the chord answered.</source>
        <translation>Lignes&#xa0;: l’accord joué. Colonnes&#xa0;: l’accord répondu.</translation>
    </message>
    <message>
        <source>%1 never played</source>
        <translation>%1 jamais joué</translation>
    </message>
    <message>
        <source>no single chord</source>
        <translation>aucun accord précis</translation>
    </message>
    <message>
        <source>%1 answered as %2, none of %3</source>
        <translation>%1 répondu comme %2, aucune sur %3</translation>
    </message>
    <message>
        <source>%1 answered as %2, %3 of %4</source>
        <translation>%1 répondu comme %2, %3 sur %4</translation>
    </message>
    <message>
        <source>, too few answers to tell</source>
        <translation>, trop peu de réponses pour en juger</translation>
    </message>
</context>
<context>
    <name>ConfusionLegend</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>&quot;other&quot;: a bar left blank, or an answer that names no single chord (such as a quality that is not the chord&apos;s own)</source>
        <translation>«&#xa0;autre&#xa0;»&#xa0;: une mesure laissée vide, ou une réponse qui ne désigne aucun accord précis (comme une nature qui n’est pas celle de l’accord)</translation>
    </message>
    <message>
        <source>Each cell is shaded by its share of the chord played, dark for a few, yellow for all; blank: none; grey: fewer than %1 answers; outlined: the right answer. </source>
        <translation>Chaque case est teintée selon sa part de l’accord joué, sombre pour peu, jaune pour toutes&#xa0;; vide&#xa0;: aucune&#xa0;; grise&#xa0;: moins de %1 réponses&#xa0;; encadrée&#xa0;: la bonne réponse. </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>a legend entry: a cell of no answers</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>under %1 answers</source>
        <translation>moins de %1 réponses</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>bonne réponse</translation>
    </message>
</context>
<context>
    <name>ConfusionTable</name>
    <message>
        <source>other</source>
        <extracomment>the column of answers that name no single chord</extracomment>
        <translation>autre</translation>
    </message>
    <message>
        <source>%1 answered as no single chord: %2 of %3</source>
        <translation>%1 répondu comme aucun accord précis&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>%1 answered as %2: %3 of %4</source>
        <translation>%1 répondu comme %2&#xa0;: %3 sur %4</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The answers could not be read: %1</source>
        <translation>Les réponses n’ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>The answers could not be read: the record is damaged (its answers repeat)</source>
        <translation>Les réponses n’ont pas pu être lues&#xa0;: le relevé est endommagé (ses réponses se répètent)</translation>
    </message>
</context>
<context>
    <name>CsvExportDialog</name>
    <message>
        <source>Exporting the answers to %1...</source>
        <translation>Exportation des réponses vers %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 chord answers were exported to %2.</source>
        <translation>%1 réponses d’accords ont été exportées vers %2.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was left as it was.</source>
        <translation>L’exportation a été annulée&#xa0;; %1 est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>CsvExportJob</name>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>Le relevé de progression %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>Les réponses n’ont pas pu être exportées.</translation>
    </message>
</context>
<context>
    <name>FigureRow</name>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key that enters the figure</extracomment>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>touche %1</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>&quot;V of V&quot;: the applied chord</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Key / or O: V or V7 of the next chord</source>
        <translation>Touche / ou O&#xa0;: V ou V7 de l’accord suivant</translation>
    </message>
    <message>
        <source>applied chord, key slash or O</source>
        <translation>dominante secondaire, touche barre oblique ou O</translation>
    </message>
</context>
<context>
    <name>FiguredLevelTable</name>
    <message>
        <source>First inversions: I6, IV6, V6</source>
        <translation>Premiers renversements&#xa0;: I6, IV6, V6</translation>
    </message>
    <message>
        <source>The cadential six-four</source>
        <translation>La quarte et sixte de cadence</translation>
    </message>
    <message>
        <source>Passing and pedal six-fours</source>
        <translation>Quartes et sixtes de passage et de pédale</translation>
    </message>
    <message>
        <source>V7 and its resolution</source>
        <translation>V7 et sa résolution</translation>
    </message>
    <message>
        <source>Inversions of V7: V65, V43, V42</source>
        <translation>Renversements de V7&#xa0;: V65, V43, V42</translation>
    </message>
    <message>
        <source>ii6 and ii65 before the cadence</source>
        <translation>ii6 et ii65 avant la cadence</translation>
    </message>
    <message>
        <source>viio6 and viio7</source>
        <translation>viio6 et viio7</translation>
    </message>
    <message>
        <source>V/V and V7/V</source>
        <translation>V/V et V7/V</translation>
    </message>
    <message>
        <source>V/vi and V7/vi</source>
        <translation>V/vi et V7/vi</translation>
    </message>
    <message>
        <source>V/IV and V7/IV</source>
        <translation>V/IV et V7/IV</translation>
    </message>
    <message>
        <source>V/ii and V7/ii</source>
        <translation>V/ii et V7/ii</translation>
    </message>
    <message>
        <source>Minor keys: i6, iv6, iio6, i64</source>
        <translation>Tonalités mineures&#xa0;: i6, iv6, iio6, i64</translation>
    </message>
    <message>
        <source>Minor keys: sevenths and V/V</source>
        <translation>Tonalités mineures&#xa0;: septièmes et V/V</translation>
    </message>
    <message>
        <source>Everything mixed, major keys</source>
        <translation>Tout mélangé, tonalités majeures</translation>
    </message>
    <message>
        <source>Everything mixed, minor keys</source>
        <translation>Tout mélangé, tonalités mineures</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock file &quot;%1&quot;. %2</source>
        <translation>Impossible de verrouiller le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Its lock file is a symbolic link</source>
        <translation>Son fichier de verrou est un lien symbolique</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user (%2), and others may not read it</source>
        <translation>Son fichier de verrou %1 appartient à un autre utilisateur (%2), et les autres ne peuvent pas le lire</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a regular file</source>
        <translation>Son fichier de verrou %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Another program is changing it; try again</source>
        <translation>Un autre programme est en train de le modifier&#xa0;; réessayez</translation>
    </message>
</context>
<context>
    <name>FluidApi</name>
    <message>
        <source>Cannot load the FluidSynth library %1 (%2); install the package libfluidsynth3</source>
        <translation>Impossible de charger la bibliothèque FluidSynth %1 (%2)&#xa0;; installez le paquet libfluidsynth3</translation>
    </message>
    <message>
        <source>The FluidSynth library %1 has no function %2; FluidSynth 2.3 or newer is needed</source>
        <translation>La bibliothèque FluidSynth %1 n’a pas de fonction %2&#xa0;; FluidSynth 2.3 ou plus récent est nécessaire</translation>
    </message>
</context>
<context>
    <name>GradesModel</name>
    <message>
        <source>Not started</source>
        <translation>Pas commencé</translation>
    </message>
    <message>
        <source>On time</source>
        <translation>Dans les temps</translation>
    </message>
    <message>
        <source>Late (answered after the due time)</source>
        <translation>En retard (réponses après la date limite)</translation>
    </message>
    <message>
        <source>Uploaded late (answered in time, offline)</source>
        <translation>Transmis après coup (réponses à temps, hors ligne)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <translation>Questions vérifiées</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Last answered</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>pas encore de réponse</translation>
    </message>
</context>
<context>
    <name>GridFile</name>
    <message>
        <source>The file</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;</source>
        <translation>Le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>Invalid numeric input in the file &quot;%1&quot;</source>
        <translation>Saisie numérique non valide dans le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 has %2 columns; at most %3 can be read</source>
        <translation>%1 a %2 colonnes&#xa0;; au plus %3 peuvent être lues</translation>
    </message>
    <message>
        <source>%1 holds %2 questions; at most %3 can be asked</source>
        <translation>%1 contient %2 questions&#xa0;; au plus %3 peuvent être posées</translation>
    </message>
    <message>
        <source>%1 has a cell of %2 characters in row %3, column %4; at most %5 fit there</source>
        <translation>%1 a une case de %2 caractères à la ligne %3, colonne %4&#xa0;; au plus %5 y tiennent</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help document is missing:
%1

Install Vorelle again to bring it back.</source>
        <translation>Le document d’aide est manquant&#xa0;:
%1

Réinstallez Vorelle pour le rétablir.</translation>
    </message>
    <message>
        <source>No program to show PDF documents was found, so the help cannot be opened.

The help is the document
%1

Install a PDF viewer (for example: sudo apt install evince; or okular, or qpdfview), then choose Help &gt; Program Help again, or open that document with any PDF viewer.</source>
        <translation>Aucun programme pour afficher les documents PDF n’a été trouvé&#xa0;: l’aide ne peut donc pas être ouverte.

L’aide est le document
%1

Installez une visionneuse PDF (par exemple&#xa0;: sudo apt install evince&#xa0;; ou okular, ou qpdfview), puis choisissez à nouveau Aide &gt; Aide du programme, ou ouvrez ce document avec n’importe quelle visionneuse PDF.</translation>
    </message>
</context>
<context>
    <name>InstallLayout</name>
    <message>
        <source>No folder for your own files is known: HOME is not set and your account names no home folder</source>
        <translation>Aucun dossier pour vos propres fichiers n’est connu&#xa0;: HOME n’est pas défini et votre compte n’indique aucun dossier personnel</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>La langue n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Vorelle will use %1 from its next start.</source>
        <translation>Vorelle utilisera %1 à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>German Function Symbols</source>
        <extracomment>German harmony names chords by function (T, S, D) rather than by degree.</extracomment>
        <translation>Symboles de fonctions allemands (T, S, D)</translation>
    </message>
    <message>
        <source>The setting could not be saved in %1.</source>
        <translation>Le réglage n’a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>LevelName</name>
    <message>
        <source>Mixed Diatonic Chords &gt; %1</source>
        <extracomment>a level&apos;s name under its menu, &quot;Mixed Diatonic Chords &gt; I, IV, V&quot;</extracomment>
        <translation>Accords diatoniques mélangés &gt; %1</translation>
    </message>
    <message>
        <source>Second Course &gt; %1</source>
        <extracomment>a second-course level under its menu, &quot;Second Course &gt; The cadential six-four&quot;</extracomment>
        <translation>Second cours &gt; %1</translation>
    </message>
</context>
<context>
    <name>ListeningAids</name>
    <message>
        <source>Hear the Key is not available while a quiz is in progress: a quiz tests the ear without help.</source>
        <translation>«&#xa0;Écouter la tonalité&#xa0;» n’est pas disponible pendant un test&#xa0;: un test éprouve l’oreille sans aide.</translation>
    </message>
    <message>
        <source>Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.</source>
        <translation>Vérifiez d’abord la réponse. Ensuite, chaque mesure peut être écoutée seule, et votre réponse à côté du bon accord.</translation>
    </message>
    <message>
        <source>The title of this question does not begin with a key, so its key cannot be played.</source>
        <translation>Le titre de cette question ne commence pas par une tonalité&#xa0;: sa tonalité ne peut donc pas être jouée.</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Hear the &amp;Key</source>
        <extracomment>the music key; the underlined letter is the aid&apos;s key K</extracomment>
        <translation>Écouter la &amp;tonalité</translation>
    </message>
    <message>
        <source>Play &amp;Slower</source>
        <translation>Jouer plu&amp;s lentement</translation>
    </message>
    <message>
        <source>Hear This &amp;Bar</source>
        <translation>Écouter cette mes&amp;ure</translation>
    </message>
    <message>
        <source>Hear My &amp;Answer</source>
        <translation>Écouter m&amp;a réponse</translation>
    </message>
</context>
<context>
    <name>MidiFile</name>
    <message>
        <source>&quot;%1&quot; is not a valid MIDI file: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier MIDI valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>delta time</source>
        <translation>un temps delta</translation>
    </message>
    <message>
        <source>an event</source>
        <translation>un événement</translation>
    </message>
    <message>
        <source>a meta event type</source>
        <translation>un type de méta-événement</translation>
    </message>
    <message>
        <source>a meta event length</source>
        <translation>une longueur de méta-événement</translation>
    </message>
    <message>
        <source>a meta event</source>
        <translation>un méta-événement</translation>
    </message>
    <message>
        <source>tempo event with %1 data bytes</source>
        <translation>événement de tempo avec %1 octets de données</translation>
    </message>
    <message>
        <source>a system-exclusive length</source>
        <translation>une longueur de système exclusif</translation>
    </message>
    <message>
        <source>a system-exclusive event</source>
        <translation>un événement de système exclusif</translation>
    </message>
    <message>
        <source>unexpected status byte %1</source>
        <translation>octet de statut inattendu %1</translation>
    </message>
    <message>
        <source>data byte %1 without a status byte</source>
        <translation>octet de données %1 sans octet de statut</translation>
    </message>
    <message>
        <source>a channel message</source>
        <translation>un message de canal</translation>
    </message>
    <message>
        <source>it holds more than %1 events</source>
        <translation>il contient plus de %1 événements</translation>
    </message>
    <message>
        <source>track ends inside %1</source>
        <translation>la piste se termine prématurément, dans %1</translation>
    </message>
    <message>
        <source>%1 is longer than four bytes</source>
        <translation>%1 dépasse quatre octets</translation>
    </message>
    <message>
        <source>channel message is missing a data byte</source>
        <translation>il manque un octet de données à un message de canal</translation>
    </message>
    <message>
        <source>track %1, byte %2: %3</source>
        <translation>piste %1, octet %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>it does not start with a MIDI header (MThd)</source>
        <translation>il ne commence pas par un en-tête MIDI (MThd)</translation>
    </message>
    <message>
        <source>the header chunk is truncated</source>
        <translation>le bloc d’en-tête est tronqué</translation>
    </message>
    <message>
        <source>the header chunk is only %1 bytes long</source>
        <translation>le bloc d’en-tête ne fait que %1 octets</translation>
    </message>
    <message>
        <source>format 2 (independent sequences) is not supported</source>
        <translation>le format 2 (séquences indépendantes) n’est pas pris en charge</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>format inconnu %1</translation>
    </message>
    <message>
        <source>SMPTE time division is not supported</source>
        <translation>la division temporelle SMPTE n’est pas prise en charge</translation>
    </message>
    <message>
        <source>the time division is zero</source>
        <translation>la division temporelle est nulle</translation>
    </message>
    <message>
        <source>track %1 of %2 is missing</source>
        <translation>la piste %1 sur %2 est manquante</translation>
    </message>
    <message>
        <source>track %1&apos;s chunk is truncated (%2 bytes declared, %3 present)</source>
        <translation>le bloc de la piste %1 est tronqué (%2 octets déclarés, %3 présents)</translation>
    </message>
    <message>
        <source>a chunk is truncated (%1 bytes declared, %2 present)</source>
        <translation>un bloc est tronqué (%1 octets déclarés, %2 présents)</translation>
    </message>
    <message>
        <source>it is longer than 24 hours</source>
        <translation>il dure plus de 24 heures</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MusicAid</name>
    <message>
        <source>Check the answer first. Then the music of the question can be shown.</source>
        <translation>Vérifiez d’abord la réponse. Ensuite, la partition de la question peut être affichée.</translation>
    </message>
    <message>
        <source>The music is saved as a PDF file (.pdf) or a PNG picture (.png): give the file name one of these endings.</source>
        <translation>La partition est enregistrée en fichier PDF (.pdf) ou en image PNG (.png)&#xa0;: donnez au nom du fichier l’une de ces extensions.</translation>
    </message>
    <message>
        <source>Show the &amp;Music</source>
        <translation>&amp;Montrer la partition</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Votre réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the Music</source>
        <translation>Enregistrer la partition</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;PNG pictures (*.png)</source>
        <translation>Fichiers PDF (*.pdf);;Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture of the music could not be made.</source>
        <translation>L’image de la partition n’a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>MusicNames</name>
    <message>
        <source>No music names for the language &quot;%1&quot;</source>
        <translation>Aucune table de noms musicaux pour la langue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The music names &quot;%1&quot; are not of the language &quot;%2&quot;</source>
        <translation>La table de noms musicaux «&#xa0;%1&#xa0;» n’est pas de la langue «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>NamingFile</name>
    <message>
        <source>The music names &quot;%1&quot;</source>
        <translation>La table de noms musicaux «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <source>, key &quot;%1&quot;</source>
        <translation>, clé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the value must hold %1 exactly once, where the root goes</source>
        <translation>la valeur doit contenir %1 exactement une fois, à la place de la fondamentale</translation>
    </message>
    <message>
        <source>a spoken form is words only, without &quot;%1&quot;</source>
        <translation>une forme parlée ne contient que des mots, sans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an alternative is empty</source>
        <translation>une variante est vide</translation>
    </message>
    <message>
        <source>the value must be &quot;ignored&quot; or &quot;significant&quot;</source>
        <translation>la valeur doit être «&#xa0;ignored&#xa0;» ou «&#xa0;significant&#xa0;»</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>la ligne dépasse %1 octets</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la ligne n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the line holds a control character</source>
        <translation>la ligne contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the line is neither a comment nor &quot;key = value&quot;</source>
        <translation>la ligne n’est ni un commentaire ni «&#xa0;clé = valeur&#xa0;»</translation>
    </message>
    <message>
        <source>not a key name</source>
        <translation>nom de clé non valide</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>given twice (first on line %1)</source>
        <translation>donnée deux fois (d’abord à la ligne %1)</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>la valeur est vide</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>la valeur dépasse %1 caractères</translation>
    </message>
    <message>
        <source>missing (the table has others of its group)</source>
        <translation>manquante (la table a d’autres clés de son groupe)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquante</translation>
    </message>
</context>
<context>
    <name>NewAssignmentDialog</name>
    <message>
        <source>New Assignment</source>
        <translation>Nouveau devoir</translation>
    </message>
    <message>
        <source>A &amp;teachers&apos; set on the server:</source>
        <translation>Une série des &amp;enseignants sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>A question file of the c&amp;ourse:</source>
        <translation>Un fichier de questions du c&amp;ours&#xa0;:</translation>
    </message>
    <message>
        <source>A question &amp;file:</source>
        <translation>Un &amp;fichier de questions&#xa0;:</translation>
    </message>
    <message>
        <source>Teachers&apos; sets on the server</source>
        <translation>Séries des enseignants sur le serveur</translation>
    </message>
    <message>
        <source>%1 (%2 questions, %3)</source>
        <translation>%1 (%2 questions, %3)</translation>
    </message>
    <message>
        <source>Question files of the course</source>
        <translation>Fichiers de questions du cours</translation>
    </message>
    <message>
        <source>Question file</source>
        <translation>Fichier de questions</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>Question files (*.zav)</source>
        <translation>Fichiers de questions (*.zav)</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe&#xa0;:</translation>
    </message>
    <message>
        <source>O&amp;pens:</source>
        <translation>Ou&amp;verture&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Due:</source>
        <translation>&amp;Date limite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Result counts:</source>
        <translation>&amp;Résultat retenu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Give</source>
        <translation>Do&amp;nner le devoir</translation>
    </message>
    <message>
        <source>Choose a class.</source>
        <translation>Choisissez une classe.</translation>
    </message>
    <message>
        <source>Choose a question set.</source>
        <translation>Choisissez une série de questions.</translation>
    </message>
    <message>
        <source>The due time must come after the opening.</source>
        <translation>La date limite doit suivre l’ouverture.</translation>
    </message>
    <message>
        <source>%1 (1 question, %2)</source>
        <translation>%1 (1 question, %2)</translation>
    </message>
    <message>
        <source>The set would be named &quot;%1&quot;, which a student&apos;s program cannot write: %2. Rename the question file.</source>
        <translation>Le jeu s’appellerait «&#xa0;%1&#xa0;», ce que le programme d’un élève ne peut pas écrire&#xa0;: %2. Renommez le fichier de questions.</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>It is not a folder</source>
        <translation>Ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>No keyring is running on this desktop.</source>
        <translation>Aucun trousseau de clés n’est actif sur ce bureau.</translation>
    </message>
    <message>
        <source>The keyring refused access: %1</source>
        <translation>Le trousseau de clés a refusé l’accès&#xa0;: %1</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Erreur du trousseau de clés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PlaybackEngine</name>
    <message>
        <source>No sound device could be opened, so the progressions will play silently. Check that the computer&apos;s sound is working and restart the program to hear them.</source>
        <translation>Aucun périphérique audio n’a pu être ouvert&#xa0;: les enchaînements seront joués sans son. Vérifiez que le son de l’ordinateur fonctionne et redémarrez le programme pour les entendre.</translation>
    </message>
    <message>
        <source>The sound device stopped working, so the progressions will play silently. Check that the computer&apos;s sound is working; the program tries it again each time Play is pressed.</source>
        <translation>Le périphérique audio a cessé de fonctionner&#xa0;: les enchaînements seront joués sans son. Vérifiez que le son de l’ordinateur fonctionne&#xa0;; le programme réessaie à chaque appui sur Lecture.</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <source>My Progress</source>
        <translation>Mes progrès</translation>
    </message>
    <message>
        <source>A quiz is in progress. Finish it (Quiz Mode &gt; Off) before you change the question file.</source>
        <translation>Un test est en cours. Terminez-le (Mode test &gt; Désactivé) avant de changer de fichier de questions.</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>aucun dossier personnel n’est connu (HOME n’est pas défini)</translation>
    </message>
    <message>
        <source>No weak-spot set was made: %1</source>
        <translation>Aucune série de points faibles n’a été créée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProgressQueries</name>
    <message>
        <source>this session</source>
        <extracomment>a period of the answers counted; a column header takes it with its first letter made a capital</extracomment>
        <translation>cette séance</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>les 7 derniers jours</translation>
    </message>
    <message>
        <source>all time</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>depuis le début</translation>
    </message>
</context>
<context>
    <name>ProgressRecorder</name>
    <message>
        <source>Your answers not yet stored cannot be kept in %1 either: %2</source>
        <translation>Vos réponses pas encore enregistrées ne peuvent pas non plus être conservées dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The answers kept from an earlier run cannot be read (%1). %2</source>
        <translation>Les réponses conservées d’une exécution précédente ne peuvent pas être lues (%1). %2</translation>
    </message>
    <message>
        <source>The file was left as it is, and answers of this run that cannot be stored are kept only until the program ends.</source>
        <translation>Le fichier a été laissé tel quel, et les réponses de cette exécution qui ne peuvent pas être enregistrées sont conservées seulement jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Le fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Your answers cannot be stored in the progress record %1: %2. %3</source>
        <translation>Vos réponses ne peuvent pas être enregistrées dans le relevé de progression %1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>They are kept until the program ends, and stored if it can be written again before then.</source>
        <translation>Elles sont conservées jusqu’à la fermeture du programme, et enregistrées si le relevé redevient accessible en écriture d’ici là.</translation>
    </message>
    <message>
        <source>They are kept and stored when it can be written again.</source>
        <translation>Elles sont conservées et seront enregistrées quand le relevé redeviendra accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>ProgressSchema</name>
    <message>
        <source>it was written by a newer version of the program (version %1)</source>
        <translation>il a été écrit par une version plus récente du programme (version %1)</translation>
    </message>
    <message>
        <source>the schema of version %1 is not known</source>
        <translation>le schéma de la version %1 n’est pas connu</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>%1 manquant</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the database gave no reason</source>
        <translation>la base de données n’a donné aucune raison</translation>
    </message>
    <message>
        <source>%1, and it could not be renamed aside</source>
        <translation>%1, et il n’a pas pu être renommé pour être mis de côté</translation>
    </message>
    <message>
        <source>The progress record %1 could not be read (%2). It was kept as %3 and a new record was started.</source>
        <translation>Le relevé de progression %1 n’a pas pu être lu (%2). Il a été conservé sous %3 et un nouveau relevé a été commencé.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <translation>%1 ne peut pas être examiné (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is damaged or not a database</source>
        <translation>il est endommagé ou ce n’est pas une base de données</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>aucun dossier personnel n’est connu (HOME n’est pas défini)</translation>
    </message>
    <message>
        <source>the %1 driver of Qt SQL is not installed (Debian: libqt6sql6-sqlite)</source>
        <translation>le pilote %1 de Qt SQL n’est pas installé (Debian&#xa0;: libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>it holds something the program did not make: %1</source>
        <translation>il contient quelque chose que le programme n’a pas créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it vanished as it was opened</source>
        <translation>il a disparu pendant son ouverture</translation>
    </message>
    <message>
        <source>the program ended before they were stored</source>
        <translation>le programme s’est fermé avant qu’elles soient enregistrées</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>My Progress</source>
        <translation>Mes progrès</translation>
    </message>
    <message>
        <source>&amp;Where I am</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Où j’en suis</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Accord par accord</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Confusions</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>Au fil du &amp;temps</translation>
    </message>
    <message>
        <source>&amp;Practise Weak Spots</source>
        <translation>Travailler les &amp;points faibles</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Question file</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Fichier de questions</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>a column header: the level of a question file</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Last score</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Dernier score</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>a column header: the best score of a question file</extracomment>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Dernière séance</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Questions vérifiées</translation>
    </message>
    <message>
        <source>Question files practised</source>
        <translation>Fichiers de questions travaillés</translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation>Contin&amp;uer</translation>
    </message>
    <message>
        <source>Chord played</source>
        <extracomment>a column header</extracomment>
        <translation>Accord joué</translation>
    </message>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Réussite accord par accord</translation>
    </message>
    <message>
        <source>&amp;Answers of:</source>
        <translation>Pér&amp;iode&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>Le relevé de progression %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Part of the progress record could not be read: %1</source>
        <translation>Une partie du relevé de progression n’a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Wrong inversion, all time</source>
        <extracomment>a column header</extracomment>
        <translation>Mauvais renversement, depuis le début</translation>
    </message>
    <message>
        <source>%1 over all time</source>
        <translation>%1, depuis le début</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No confusions in %1.</source>
        <translation>Aucune confusion (%1).</translation>
    </message>
    <message>
        <source>Largest confusions:
</source>
        <translation>Confusions les plus fréquentes&#xa0;:
</translation>
    </message>
    <message>
        <source>WeakSpots was written and opened. Why these questions, by the number in each title (counted over your last %1 answers to each chord, where the Confusions page counts every answer of its period; a chord answered right %2 times running counts no more):
</source>
        <translation>WeakSpots a été écrit et ouvert. Pourquoi ces questions, selon le numéro de chaque titre (compté sur vos %1 dernières réponses à chaque accord, alors que la page Confusions compte toutes les réponses de sa période&#xa0;; un accord réussi %2 fois de suite ne compte plus)&#xa0;:
</translation>
    </message>
    <message>
        <source>Weak spot %1 (%2 %3): %4</source>
        <extracomment>%2 is a key, &quot;G&quot;; %3 its mode as the program&apos;s chord symbol, Maj or min</extracomment>
        <translation>Point faible %1 (%2 %3)&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1</source>
        <translation>il dépasse %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Échec du chargement du flux</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>A scores file name cannot be empty, &quot;.&quot; or &quot;..&quot;, nor contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Un nom de fichier de résultats ne peut pas être vide, «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;», ni contenir «&#xa0;/&#xa0;», «&#xa0;\&#xa0;» ou des caractères de contrôle.</translation>
    </message>
    <message>
        <source>A scores file name can be at most %1 bytes long in this folder, and this one has %2 (a letter beyond plain A to Z takes two to four).</source>
        <translation>Dans ce dossier, un nom de fichier de résultats peut faire au plus %1 octets, et celui-ci en a %2 (une lettre hors de A à Z simples en prend de deux à quatre).</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It would be larger than %2 MB, more than the program reads; the file is left as it was</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». Il dépasserait %2 Mo, plus que ce que le programme lit&#xa0;; le fichier est laissé tel quel</translation>
    </message>
</context>
<context>
    <name>ScorePrinter</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n’est sélectionnée actuellement</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’est pas disponible</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <translation>Impossible d’imprimer sur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the page has no printable area</source>
        <translation>Impossible d’imprimer sur «&#xa0;%1&#xa0;»&#xa0;: la page n’a pas de zone imprimable</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be started</source>
        <translation>Impossible d’imprimer sur «&#xa0;%1&#xa0;»&#xa0;: la tâche d’impression n’a pas pu être lancée</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be finished</source>
        <translation>Impossible d’imprimer sur «&#xa0;%1&#xa0;»&#xa0;: la tâche d’impression n’a pas pu être terminée</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: page %2 could not be started</source>
        <translation>Impossible d’imprimer sur «&#xa0;%1&#xa0;»&#xa0;: la page %2 n’a pas pu être commencée</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>The picture of the score is too large to make.</source>
        <translation>L’image de la partition est trop grande pour être créée.</translation>
    </message>
    <message>
        <source>The PDF file of the score could not be made.</source>
        <translation>Le fichier PDF de la partition n’a pas pu être créé.</translation>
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
        <translation>alto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>ténor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>%1 six</source>
        <extracomment>a chord in first inversion, spoken: %1 is the chord, &quot;five&quot;</extracomment>
        <translation>%1, sixte</translation>
    </message>
    <message>
        <source>%1 six four</source>
        <extracomment>a chord in second inversion, spoken: %1 is the chord</extracomment>
        <translation>%1, quarte et sixte</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a note of a bar, spoken: %1 the voice, &quot;soprano&quot;; %2 its pitch, &quot;C sharp 4&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>silence</translation>
    </message>
    <message>
        <source>inner voices hidden</source>
        <translation>voix intermédiaires masquées</translation>
    </message>
    <message>
        <source>bar %1, %2: %3</source>
        <extracomment>a bar, spoken: its number, its chord and its notes</extracomment>
        <translation>mesure %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <extracomment>after a bar the student answered wrong, spoken</extracomment>
        <translation>%1, faux</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <extracomment>the picture of the music, as a screen reader names it</extracomment>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Bass</source>
        <translation>Faire ressortir la &amp;basse</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Soprano</source>
        <translation>Faire ressortir le &amp;soprano</translation>
    </message>
    <message>
        <source>&amp;Hide the Inner Voices</source>
        <translation>&amp;Masquer les voix intermédiaires</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>The Music: %1</source>
        <translation>La partition&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SecondCourseMenu</name>
    <message>
        <source>Second Course</source>
        <translation>Second cours</translation>
    </message>
</context>
<context>
    <name>ServiceFile</name>
    <message>
        <source>Line %1 of %2 is longer than %3 characters.</source>
        <translation>La ligne %1 de %2 dépasse %3 caractères.</translation>
    </message>
    <message>
        <source>%1 names more than %2 services.</source>
        <translation>%1 définit plus de %2 services.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a setting libpq takes in a service: %3</source>
        <translation>La ligne %1 de %2 n’est pas un paramètre que libpq accepte dans un service&#xa0;: %3</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 holds a password (%3=). A password never belongs in a service file: ask whoever set it up to remove that line. Vorelle asks for your password and can keep it in the desktop&apos;s keyring.</source>
        <translation>Le service «&#xa0;%1&#xa0;» de %2 contient un mot de passe (%3=). Un mot de passe n’a jamais sa place dans un fichier de services&#xa0;: demandez à la personne qui l’a configuré de supprimer cette ligne. Vorelle vous demande votre mot de passe et peut le conserver dans le trousseau de clés du bureau.</translation>
    </message>
    <message>
        <source>no sslmode</source>
        <translation>pas de sslmode</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 has %3. Vorelle connects to a class server only with sslmode=verify-full, which checks the server&apos;s certificate and name against the school&apos;s certificate authority: ask the school for a service entry with it.</source>
        <translation>Service «&#xa0;%1&#xa0;» de %2&#xa0;: %3. Vorelle ne se connecte à un serveur de la classe qu’avec sslmode=verify-full, qui vérifie le certificat et le nom du serveur auprès de l’autorité de certification de l’école&#xa0;: demandez à l’école une entrée de service qui le comporte.</translation>
    </message>
</context>
<context>
    <name>SetWriter</name>
    <message>
        <source>a symbolic link</source>
        <extracomment>what is in the way of a file of a question set: &quot;... is in the way and is a folder&quot;</extracomment>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is in the way and is %2, not a file of a question set; remove it or choose another name</source>
        <translation>%1 gêne et c’est %2, pas un fichier d’une série de questions&#xa0;; supprimez-le ou choisissez un autre nom</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1: %2</source>
        <translation>impossible de créer un dossier temporaire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1</source>
        <translation>impossible de créer un dossier temporaire dans %1</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 while replacing it</source>
        <translation>impossible de garder une copie de %1 pendant son remplacement</translation>
    </message>
    <message>
        <source>cannot prepare the set in %1: %2</source>
        <translation>impossible de préparer la série dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>impossible de remplacer %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation>impossible de déplacer %1 dans %2</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>The class server %1 did not answer within %2 seconds. Try again later, or ask the school whether it is running.</source>
        <translation>Le serveur de la classe %1 n’a pas répondu dans les %2 secondes. Réessayez plus tard, ou demandez à l’école s’il fonctionne.</translation>
    </message>
    <message>
        <source>The login or the password is wrong.</source>
        <translation>L’identifiant ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>Impossible de se connecter au serveur de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type the login the school gave you.</source>
        <translation>Saisissez l’identifiant que l’école vous a donné.</translation>
    </message>
    <message>
        <source>A login is at most 63 characters.</source>
        <translation>Un identifiant compte au plus 63 caractères.</translation>
    </message>
    <message>
        <source>A login has only letters, digits, &apos;_&apos;, &apos;-&apos; and &apos;.&apos;: check what you typed.</source>
        <translation>Un identifiant ne contient que des lettres, des chiffres, «&#xa0;_&#xa0;», «&#xa0;-&#xa0;» et «&#xa0;.&#xa0;»&#xa0;: vérifiez votre saisie.</translation>
    </message>
    <message>
        <source>The new password must have at least %1 characters.</source>
        <translation>Le nouveau mot de passe doit compter au moins %1 caractères.</translation>
    </message>
    <message>
        <source>The new password may have at most %1 characters.</source>
        <translation>Le nouveau mot de passe peut compter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The two new passwords differ: type the same one twice.</source>
        <translation>Les deux nouveaux mots de passe diffèrent&#xa0;: saisissez deux fois le même.</translation>
    </message>
    <message>
        <source>The new password must differ from the one you were given.</source>
        <translation>Le nouveau mot de passe doit être différent de celui qui vous a été donné.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Saisissez votre mot de passe.</translation>
    </message>
    <message>
        <source>The connection to the class server is not encrypted.</source>
        <translation>La connexion au serveur de la classe n’est pas chiffrée.</translation>
    </message>
    <message>
        <source>The class server refused the sign-in: %1</source>
        <translation>Le serveur de la classe a refusé la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>The login %1 is not a student or a teacher on this class server.</source>
        <translation>L’identifiant %1 n’est celui d’aucun élève ni d’aucun enseignant de ce serveur de la classe.</translation>
    </message>
    <message>
        <source>Cannot make the new password&apos;s verifier: %1</source>
        <translation>Impossible de créer le vérificateur du nouveau mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <source>The class server did not take the new password: %1</source>
        <translation>Le serveur de la classe n’a pas accepté le nouveau mot de passe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class server</source>
        <translation>Serveur de la classe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Remember on this computer</source>
        <translation>Mémoriser sur cet &amp;ordinateur</translation>
    </message>
    <message>
        <source>Remember on this computer</source>
        <translation>Mémoriser sur cet ordinateur</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s keyring. Leave it unticked on a shared computer.</source>
        <translation>Conserve le mot de passe dans le trousseau de clés du bureau. Laissez la case décochée sur un ordinateur partagé.</translation>
    </message>
    <message>
        <source>This is the password the school gave you. Choose a new one of at least %1 characters; the school never sees it.</source>
        <translation>C’est le mot de passe que l’école vous a donné. Choisissez-en un nouveau d’au moins %1 caractères&#xa0;; l’école ne le voit jamais.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Confirmation du nouveau mot de passe</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>Con&amp;firmation&#xa0;:</translation>
    </message>
    <message>
        <source>Sign-in status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Class &amp;server:</source>
        <translation>&amp;Serveur de la classe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>No class server is set up on this computer. The school gives you a service file: save it as %1 and open this window again.</source>
        <translation>Aucun serveur de la classe n’est configuré sur cet ordinateur. L’école vous fournit un fichier de services&#xa0;: enregistrez-le sous %1 et rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Saisissez votre mot de passe.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Cancelled: not signed in.</source>
        <translation>Annulé&#xa0;: pas de connexion.</translation>
    </message>
    <message>
        <source>Choose your own password to finish signing in.</source>
        <translation>Choisissez votre propre mot de passe pour terminer la connexion.</translation>
    </message>
    <message>
        <source>Signed in as a teacher.</source>
        <translation>Connexion établie en tant qu’enseignant.</translation>
    </message>
    <message>
        <source>Signed in as a student.</source>
        <translation>Connexion établie en tant qu’élève.</translation>
    </message>
</context>
<context>
    <name>SpelledPitch</name>
    <message>
        <source>%1 double flat %2</source>
        <extracomment>a pitch, spoken: %1 its letter, %2 its octave</extracomment>
        <translation>%1 double bémol %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <translation>%1 bémol %2</translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <translation>%1 dièse %2</translation>
    </message>
    <message>
        <source>%1 double sharp %2</source>
        <translation>%1 double dièse %2</translation>
    </message>
</context>
<context>
    <name>SpokenChords</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Question %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>bar %1, %2</source>
        <translation>mesure %1, %2</translation>
    </message>
</context>
<context>
    <name>SqlSteps</name>
    <message>
        <source>the database driver gives no SQLite handle</source>
        <translation>le pilote de base de données ne fournit aucun handle SQLite</translation>
    </message>
    <message>
        <source>SQLite&apos;s defensive mode cannot be set</source>
        <translation>le mode défensif de SQLite ne peut pas être activé</translation>
    </message>
    <message>
        <source>SQLite&apos;s untrusted schema cannot be set</source>
        <translation>le schéma non fiable de SQLite ne peut pas être réglé</translation>
    </message>
</context>
<context>
    <name>StudentRecord</name>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Réussite accord par accord</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <translation>&amp;Accord par accord</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <translation>&amp;Confusions</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>Au fil du &amp;temps</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1: record</source>
        <translation>%1&#xa0;: relevé de progression</translation>
    </message>
    <message>
        <source>No confusions yet.</source>
        <translation>Pas encore de confusion.</translation>
    </message>
    <message>
        <source>Largest confusions:</source>
        <translation>Confusions les plus fréquentes&#xa0;:</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Le relevé de progression n’a pas pu être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StudentsModel</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Checks this week</source>
        <translation>Vérifiées cette semaine</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Assignments done</source>
        <translation>Devoirs faits</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Dernière activité</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>the class server refused: %1</source>
        <translation>le serveur de la classe a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>sent to the class %1</source>
        <translation>dernier envoi à la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>class server not reached (%1)</source>
        <translation>serveur de la classe injoignable (%1)</translation>
    </message>
    <message>
        <source>no results to send to the class</source>
        <translation>aucun résultat à envoyer à la classe</translation>
    </message>
    <message>
        <source>1 result waiting (offline)</source>
        <translation>1 résultat en attente (hors ligne)</translation>
    </message>
    <message>
        <source>%1 results waiting (offline)</source>
        <translation>%1 résultats en attente (hors ligne)</translation>
    </message>
    <message>
        <source>1 result waiting; the class server refused: %1</source>
        <translation>1 résultat en attente&#xa0;; le serveur de la classe a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 results waiting; the class server refused: %2</source>
        <translation>%1 résultats en attente&#xa0;; le serveur de la classe a refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the progress record cannot be read for the class: %1</source>
        <translation>le relevé de progression ne peut pas être lu pour la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>a result was refused: %1</source>
        <translation>un résultat a été refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 result waiting</source>
        <translation>1 résultat en attente</translation>
    </message>
    <message>
        <source>%1 results waiting</source>
        <translation>%1 résultats en attente</translation>
    </message>
    <message>
        <source>1 older than 7 days</source>
        <translation>1 datant de plus de 7 jours</translation>
    </message>
    <message>
        <source>%1 older than 7 days</source>
        <translation>%1 datant de plus de 7 jours</translation>
    </message>
</context>
<context>
    <name>Synthesizer</name>
    <message>
        <source>No General MIDI SoundFont is installed (looked for %1); install the package fluid-soundfont-gm</source>
        <translation>Aucune SoundFont General MIDI n’est installée (recherchée&#xa0;: %1)&#xa0;; installez le paquet fluid-soundfont-gm</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Cannot create the synthesizer&apos;s settings</source>
        <translation>Impossible de créer les réglages du synthétiseur</translation>
    </message>
    <message>
        <source>Cannot create the FluidSynth synthesizer</source>
        <translation>Impossible de créer le synthétiseur FluidSynth</translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation>Impossible de charger la SoundFont «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Play</source>
        <extracomment>the player&apos;s buttons, as tooltips and spoken names; Prev goes back to the progression&apos;s start</extracomment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Début</translation>
    </message>
</context>
<context>
    <name>TScoreRecord</name>
    <message>
        <source>Scores</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>%1 from the file &quot;%2&quot;</source>
        <extracomment>an error, then the score file it is about</extracomment>
        <translation>%1 dans le fichier «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Vorelle: My Classes</source>
        <translation>Vorelle&#xa0;: mes classes</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xport Class Results...</source>
        <translation>E&amp;xporter les résultats de la classe…</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Élèves</translation>
    </message>
    <message>
        <source>Class con&amp;fusions</source>
        <translation>Con&amp;fusions de la classe</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>&amp;Devoirs</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>Impossible de se connecter au serveur de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>This login has no teacher&apos;s rights on the class server.</source>
        <translation>Cet identifiant n’a pas de droits d’enseignant sur le serveur de la classe.</translation>
    </message>
    <message>
        <source>This login teaches no class on the class server.</source>
        <translation>Aucune classe n’est rattachée à cet identifiant sur le serveur de la classe.</translation>
    </message>
    <message>
        <source>Students of the class</source>
        <translation>Élèves de la classe</translation>
    </message>
    <message>
        <source>Press Enter on a student to open their record.</source>
        <translation>Appuyez sur Entrée sur un élève pour ouvrir son relevé de progression.</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Ouvrir le relevé</translation>
    </message>
    <message>
        <source>The class&apos;s confusions</source>
        <translation>Confusions de la classe</translation>
    </message>
    <message>
        <source>Assignments of the class</source>
        <translation>Devoirs de la classe</translation>
    </message>
    <message>
        <source>Grades of the assignment</source>
        <translation>Notes du devoir</translation>
    </message>
    <message>
        <source>&amp;New Assignment...</source>
        <translation>&amp;Nouveau devoir…</translation>
    </message>
    <message>
        <source>Export &amp;Grades...</source>
        <translation>Exporter les no&amp;tes…</translation>
    </message>
    <message>
        <source>Who did the assignment chosen above:</source>
        <translation>Qui a fait le devoir choisi ci-dessus&#xa0;:</translation>
    </message>
    <message>
        <source>Read from the class server at %1.</source>
        <translation>Lu sur le serveur de la classe à %1.</translation>
    </message>
    <message>
        <source>Live updates stopped (%1); the view is read again every minute.</source>
        <translation>Mises à jour en direct interrompues (%1)&#xa0;; la vue est relue chaque minute.</translation>
    </message>
    <message>
        <source>No confusions in this class yet.</source>
        <translation>Pas encore de confusion dans cette classe.</translation>
    </message>
    <message>
        <source>The class&apos;s largest confusions:</source>
        <translation>Confusions les plus fréquentes de la classe&#xa0;:</translation>
    </message>
    <message>
        <source>The assignment was not given: %1</source>
        <translation>Le devoir n’a pas été donné&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose an assignment first.</source>
        <translation>Choisissez d’abord un devoir.</translation>
    </message>
    <message>
        <source>Export Grades</source>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>Export Class Results</source>
        <translation>Exporter les résultats de la classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>Écrit dans %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, students: %2</source>
        <translation>%1, élèves&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TfrmFilePlayer</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>the position in the music being played</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>the keyboard key that enters the chord</extracomment>
        <translation>touche %1</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Maj+%1</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pg Suiv</translation>
    </message>
    <message>
        <source>Previous Question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pg Préc</translation>
    </message>
    <message>
        <source>Erase All Chords</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Next Question File</source>
        <translation>Fichier suivant</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Droite</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s caption and, in brackets, the keyboard key that presses it</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key or keys that enter the chord</extracomment>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Key Shift+%1</source>
        <translation>Touche Maj+%1</translation>
    </message>
    <message>
        <source>Play (P)</source>
        <translation>Lecture (P)</translation>
    </message>
    <message>
        <source>Major + Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key, such as &quot;i, iv&quot;</extracomment>
        <translation>Majeur + empruntés %1</translation>
    </message>
    <message>
        <source>Zav Chord Function &amp; Names Identification</source>
        <translation>Zav – Reconnaître degrés, symboles &amp; natures d’accords</translation>
    </message>
    <message>
        <source>Functions:</source>
        <translation>Degrés&#xa0;:</translation>
    </message>
    <message>
        <source>Previous  Question</source>
        <translation>Question préc.</translation>
    </message>
    <message>
        <source>Maj. Key:</source>
        <extracomment>the major key of the question, not a key of the keyboard</extracomment>
        <translation>Majeur&#xa0;:</translation>
    </message>
    <message>
        <source>Min. Key:</source>
        <extracomment>the minor key of the question, not a key of the keyboard</extracomment>
        <translation>Mineur&#xa0;:</translation>
    </message>
    <message>
        <source>Reset Scoring</source>
        <translation>Score à zéro</translation>
    </message>
    <message>
        <source>File Num.</source>
        <translation>Fichier n°</translation>
    </message>
    <message>
        <source>Question Num.</source>
        <translation>Quest. n°</translation>
    </message>
    <message>
        <source>Av. Hearings</source>
        <translation>Écoutes moy.</translation>
    </message>
    <message>
        <source>Ques. Hearings</source>
        <translation>Écoutes quest.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Quiz Mode</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>quiz mode switched off</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Prepare Quiz</source>
        <translation>Préparer un test</translation>
    </message>
    <message>
        <source>Quiz in Progress</source>
        <translation>Test en cours</translation>
    </message>
    <message>
        <source>Review Scores</source>
        <translation>Revoir les résultats</translation>
    </message>
    <message>
        <source>Print Scores</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mes progrès</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Function/Chord/Quality</source>
        <translation>Degré/Accord/Nature</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Chord Symbols</source>
        <translation>Symboles d’accords</translation>
    </message>
    <message>
        <source>Qualities</source>
        <translation>Natures d’accords</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Mixed Diatonic Chords</source>
        <translation>Accords diatoniques mélangés</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key</extracomment>
        <translation>Accords empruntés %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Program Help</source>
        <translation>Aide du programme</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Vorelle %1
Ear training for harmony: chord functions, chord symbols and chord qualities.

This program is provided &quot;as is&quot;, without warranty of any kind, express or implied.</source>
        <translation>Vorelle %1
Formation de l’oreille à l’harmonie&#xa0;: degrés, symboles d’accords et natures d’accords.

Ce programme est fourni «&#xa0;tel quel&#xa0;», sans garantie d’aucune sorte, expresse ou implicite.</translation>
    </message>
    <message>
        <source>Unknown level item %1</source>
        <translation>Élément de niveau inconnu %1</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file of the second course.</source>
        <translation>Félicitations&#xa0;! C’est le dernier fichier de questions du second cours.</translation>
    </message>
    <message>
        <source>No question file is open, so there is no next question file. Choose a level from the Levels menu, or open a set with File &gt; Open.</source>
        <translation>Aucun fichier de questions n’est ouvert&#xa0;: il n’y a donc pas de fichier de questions suivant. Choisissez un niveau dans le menu Niveaux, ou ouvrez une série avec Fichier &gt; Ouvrir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question file of the course, so there is no next question file to open. Choose a level from the Levels menu, or open another set with File &gt; Open.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de questions du cours&#xa0;: il n’y a donc pas de fichier de questions suivant à ouvrir. Choisissez un niveau dans le menu Niveaux, ou ouvrez une autre série avec Fichier &gt; Ouvrir.</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file.</source>
        <translation>Félicitations&#xa0;! C’est le dernier fichier de questions.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>The question file names the MIDI file &quot;%1&quot;, which is refused: %2; a question file names only files in its own folder</source>
        <translation>Le fichier de questions désigne le fichier MIDI «&#xa0;%1&#xa0;», qui est refusé&#xa0;: %2&#xa0;; un fichier de questions ne désigne que des fichiers de son propre dossier</translation>
    </message>
    <message>
        <source>ZAV files (*.zav)</source>
        <translation>Fichiers ZAV (*.zav)</translation>
    </message>
    <message>
        <source>My question sets</source>
        <translation>Mes séries de questions</translation>
    </message>
    <message>
        <source>Vorelle course</source>
        <translation>Cours Vorelle</translation>
    </message>
    <message>
        <source>No file was selected</source>
        <translation>Aucun fichier n’a été sélectionné</translation>
    </message>
    <message>
        <source>Last question. Your score &gt; 90%. Click &quot;Yes&quot; and go on to next question file; OR click &quot;Retry&quot; and shuffle and repeat these questions?.</source>
        <extracomment>&quot;Yes&quot; and &quot;Retry&quot; are the box&apos;s buttons</extracomment>
        <translation>Dernière question. Votre score est supérieur à 90 %. Cliquez sur «&#xa0;Oui&#xa0;» pour passer au fichier de questions suivant, OU sur «&#xa0;Réessayer&#xa0;» pour mélanger et reprendre ces questions.</translation>
    </message>
    <message>
        <source>Last Question. Your score &lt; 90%. Click &quot;Retry&quot; and Shuffle and Repeat for better score. If &quot;No&quot;, next question File opens automatically.</source>
        <extracomment>&quot;Retry&quot; and &quot;No&quot; are the box&apos;s buttons</extracomment>
        <translation>Dernière question. Votre score est inférieur à 90 %. Cliquez sur «&#xa0;Réessayer&#xa0;» pour mélanger et reprendre ces questions et améliorer votre score. Avec «&#xa0;Non&#xa0;», le fichier de questions suivant s’ouvre automatiquement.</translation>
    </message>
    <message>
        <source>There are no previous questions.</source>
        <translation>Il n’y a pas de questions précédentes.</translation>
    </message>
    <message>
        <source>Scores File Name</source>
        <translation>Nom du fichier de résultats</translation>
    </message>
    <message>
        <source>Please name your scores file.</source>
        <translation>Veuillez nommer votre fichier de résultats.</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>How many test questions?</source>
        <translation>Combien de questions de test&#xa0;?</translation>
    </message>
    <message>
        <source>Please Begin again and type a valid number</source>
        <translation>Veuillez recommencer et saisir un nombre valide</translation>
    </message>
    <message>
        <source>20 is maximum number of test questions in one file. Therefore there will be 20 test questions.</source>
        <translation>Un fichier contient au plus 20 questions de test. Il y aura donc 20 questions de test.</translation>
    </message>
    <message>
        <source>Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you need previous scores</source>
        <extracomment>YES and NO are the box&apos;s buttons</extracomment>
        <translation>Cliquez sur OUI s’il s’agit d’un NOUVEAU TEST et que vous voulez effacer TOUS les résultats précédents. Cliquez sur NON si vous avez besoin des résultats précédents</translation>
    </message>
    <message>
        <source>Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin.</source>
        <translation>Choisissez Degrés, Symboles d’accords ou Natures d’accords&#xa0;; choisissez un niveau ou un numéro de fichier&#xa0;; cliquez sur le triangle vert pour commencer.</translation>
    </message>
    <message>
        <source>END OF QUIZ. Do you wish to review score?</source>
        <translation>FIN DU TEST. Voulez-vous revoir les résultats&#xa0;?</translation>
    </message>
    <message>
        <source>What is the name of your scores file?</source>
        <translation>Quel est le nom de votre fichier de résultats&#xa0;?</translation>
    </message>
    <message>
        <source>I cannot find that file.</source>
        <translation>Je ne trouve pas ce fichier.</translation>
    </message>
    <message>
        <source>Ready to print scores?</source>
        <translation>Prêt à imprimer les résultats&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has no dominant of its own</source>
        <translation>%1&#xa0;: pas de dominante secondaire possible</translation>
    </message>
    <message>
        <source>That was the last chord.</source>
        <translation>C’était le dernier accord.</translation>
    </message>
    <message>
        <source>no chord to figure</source>
        <translation>aucun accord à chiffrer</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1&#xa0;: pas de %2 possible</translation>
    </message>
    <message>
        <source>%1 of</source>
        <translation>%1 de</translation>
    </message>
    <message>
        <source>only five or five seven is applied</source>
        <translation>seule la dominante, avec ou sans septième, peut servir de dominante secondaire</translation>
    </message>
    <message>
        <source>Hide Answer</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Assignments...</source>
        <translation>Devoirs…</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Classe…</translation>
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
        <translation>ce n’est pas une liste de réponses (%1)</translation>
    </message>
    <message>
        <source>it is of a version this program does not read</source>
        <translation>il est d’une version que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>answer %1 of it cannot be read</source>
        <translation>sa réponse %1 ne peut pas être lue</translation>
    </message>
</context>
<context>
    <name>WeakSpotSet</name>
    <message>
        <source>the question set %1 in %2 was not written by Practise Weak Spots, so it is left as it is. Rename or move its files (%1.zav, %1_01.mid, ...) to practise your weak spots here.</source>
        <translation>la série de questions %1 dans %2 n’a pas été écrite par «&#xa0;Travailler les points faibles&#xa0;»&#xa0;: elle est donc laissée telle quelle. Renommez ou déplacez ses fichiers (%1.zav, %1_01.mid, …) pour travailler ici vos points faibles.</translation>
    </message>
    <message>
        <source>no question to practise yet</source>
        <translation>pas encore de question à travailler</translation>
    </message>
</context>
</TS>
