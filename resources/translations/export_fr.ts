<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="export.tiffNoVideoSize">
        <source>export.tiffNoVideoSize</source>
        <translation>La taille de la vidéo est inconnue : choisissez une résolution.</translation>
    </message>
    <message id="export.folderFailed">
        <source>export.folderFailed</source>
        <translation>Impossible de créer le dossier d’export.</translation>
    </message>
    <message id="export.pictureFailed">
        <source>export.pictureFailed</source>
        <translation>Une image de l’export n’a pas pu être dessinée.</translation>
    </message>
    <message id="export.outputIsSource">
        <source>export.outputIsSource</source>
        <translation>Le film ne peut pas remplacer le média dont il est tiré. Choisissez un autre nom.</translation>
    </message>
    <message id="export.noVideoTrack">
        <source>export.noVideoTrack</source>
        <translation>La vidéo ne contient aucune piste image.</translation>
    </message>
    <message id="export.cannotCreateSession">
        <source>export.cannotCreateSession</source>
        <translation>Impossible de préparer l’encodage dans ce format.</translation>
    </message>
    <message id="export.cancelled">
        <source>export.cancelled</source>
        <translation>Export annulé</translation>
    </message>
    <message id="export.writeFailed">
        <source>export.writeFailed</source>
        <translation>Échec de l’écriture du film :</translation>
    </message>
    <message id="export.audioFailed">
        <source>export.audioFailed</source>
        <translation>Le son n’a pas pu être converti :</translation>
    </message>
    <message id="export.audioNotFound">
        <source>export.audioNotFound</source>
        <translation>Le son de la plage est introuvable dans la source :</translation>
    </message>
    <message id="qc.technical">
        <source>qc.technical</source>
        <translation>Technique</translation>
    </message>
    <message id="qc.linguistic">
        <source>qc.linguistic</source>
        <translation>Linguistique</translation>
    </message>
    <message id="qc.cpsTooFast">
        <source>qc.cpsTooFast</source>
        <translation>Vitesse de lecture trop élevée</translation>
    </message>
    <message id="qc.cpsTooSlow">
        <source>qc.cpsTooSlow</source>
        <translation>Vitesse de lecture trop basse</translation>
    </message>
    <message id="qc.outOfBounds">
        <source>qc.outOfBounds</source>
        <translation>Hors de la durée de la vidéo</translation>
    </message>
    <message id="qc.cutSafetyIN">
        <source>qc.cutSafetyIN</source>
        <translation>Entrée trop proche d'un plan</translation>
    </message>
    <message id="qc.cutSafetyOUT">
        <source>qc.cutSafetyOUT</source>
        <translation>Sortie trop proche d'un plan</translation>
    </message>
    <message id="qc.frenchQuotes">
        <source>qc.frenchQuotes</source>
        <translation>Guillemets français</translation>
    </message>
    <message id="qc.forbiddenChars">
        <source>qc.forbiddenChars</source>
        <translation>Caractères interdits</translation>
    </message>
    <message id="qc.threeDots">
        <source>qc.threeDots</source>
        <translation>Points de suspension</translation>
    </message>
    <message id="qc.cedilla">
        <source>qc.cedilla</source>
        <translation>Cédille manquante (ça)</translation>
    </message>
    <message id="qc.missingCapital">
        <source>qc.missingCapital</source>
        <translation>Majuscule manquante</translation>
    </message>
    <message id="qc.semanticBreak">
        <source>qc.semanticBreak</source>
        <translation>Coupure sémantique</translation>
    </message>
    <message id="qc.antiPyramidal">
        <source>qc.antiPyramidal</source>
        <translation>Forme anti-pyramidale</translation>
    </message>
    <message id="qc.unbalanced">
        <source>qc.unbalanced</source>
        <translation>Lignes déséquilibrées</translation>
    </message>
    <message id="qc.dialogDash">
        <source>qc.dialogDash</source>
        <translation>Tiret de dialogue</translation>
    </message>
    <message id="qc.exported">
        <source>qc.exported</source>
        <translation>Rapport QC exporté</translation>
    </message>
    <message id="qc.exportError">
        <source>qc.exportError</source>
        <translation>Le rapport QC n'a pas pu être enregistré</translation>
    </message>
    <message id="qc.generationError">
        <source>qc.generationError</source>
        <translation>Le rapport QC n'a pas pu être généré</translation>
    </message>
    <message id="qc.generationErrorDetail">
        <source>qc.generationErrorDetail</source>
        <translation>Le PDF du rapport n'a pas pu être créé.</translation>
    </message>
    <message id="export.videoTooSmall">
        <source>export.videoTooSmall</source>
        <translation>La vidéo est trop petite pour être exportée : il faut au moins 2 × 2 pixels.</translation>
    </message>
    <message id="export.sourceDamaged %lld %lld">
        <source>export.sourceDamaged %lld %lld</source>
        <translation>La vidéo source est endommagée : seules %lld images sur %lld ont pu être lues. Rien n’a été écrit.</translation>
    </message>
    <message id="export.picturesNotKept %lld %lld">
        <source>export.picturesNotKept %lld %lld</source>
        <translation>Seules %lld des %lld images de la source ont pu être placées dans le film : certaines partagent un même instant. Rien n’a été écrit.</translation>
    </message>
    <message id="export.soundEndsShort %lld %lld">
        <source>export.soundEndsShort %lld %lld</source>
        <translation>Le son de la copie s’arrêterait après %lld ms sur les %lld ms que contient la source. Rien n’a été écrit.</translation>
    </message>
    <message id="export.rangePastTheEnd %lld %lld">
        <source>export.rangePastTheEnd %lld %lld</source>
        <translation>La plage commence à %lld ms, là où le média est déjà fini (à %lld ms). Rien n’a été écrit.</translation>
    </message>
    <message id="export.subtitlesLeftOut %lld %lld">
        <source>export.subtitlesLeftOut %lld %lld</source>
        <translation>%lld des %lld sous-titres de la copie ne seraient sur aucune de ses images. Rien n’a été écrit.</translation>
    </message>
    <message id="export.overlayNoFrames">
        <source>export.overlayNoFrames</source>
        <translation>La durée de l’export ne donne aucune image ou en donne trop : rien n’a été écrit.</translation>
    </message>
    <message id="export.overlayFrameRate %@">
        <source>export.overlayFrameRate %@</source>
        <translation>Un film d’incrustation ne peut pas être écrit à %@ images par seconde : rien n’a été écrit.</translation>
    </message>
    <message id="export.tiffTooLarge %lld">
        <source>export.tiffTooLarge %lld</source>
        <translation>Les images TIFF sont limitées à %lld pixels de côté : rien n’a été écrit.</translation>
    </message>
    <message id="qc.lineTooLong">
        <source>qc.lineTooLong</source>
        <translation>Ligne trop longue</translation>
    </message>
    <message id="qc.tooShort">
        <source>qc.tooShort</source>
        <translation>Durée trop courte</translation>
    </message>
    <message id="qc.tooLong">
        <source>qc.tooLong</source>
        <translation>Durée trop longue</translation>
    </message>
    <message id="qc.gapTooShort">
        <source>qc.gapTooShort</source>
        <translation>Intervalle trop court</translation>
    </message>
    <message id="qc.overlap">
        <source>qc.overlap</source>
        <translation>Chevauchement</translation>
    </message>
    <message id="qc.invalidDuration">
        <source>qc.invalidDuration</source>
        <translation>Durée invalide</translation>
    </message>
    <message id="qc.smeContrast">
        <source>qc.smeContrast</source>
        <translation>Couleur peu contrastée</translation>
    </message>
    <message id="qc.smeMusicMarker">
        <source>qc.smeMusicMarker</source>
        <translation>Symbole de musique manquant</translation>
    </message>
    <message id="qc.smeSoundEffect">
        <source>qc.smeSoundEffect</source>
        <translation>Effet sonore mal noté</translation>
    </message>
    <message id="qc.arabicQuotes">
        <source>qc.arabicQuotes</source>
        <translation>Guillemets arabes</translation>
    </message>
    <message id="qc.bindingWord">
        <source>qc.bindingWord</source>
        <translation>Mot de liaison séparé</translation>
    </message>
    <message id="qc.harakat">
        <source>qc.harakat</source>
        <translation>Signes diacritiques (harakat)</translation>
    </message>
    <message id="qc.latinPunctInArabic">
        <source>qc.latinPunctInArabic</source>
        <translation>Ponctuation latine dans un texte arabe</translation>
    </message>
    <message id="export.burnIn.title">
        <source>export.burnIn.title</source>
        <translation>Exporter la vidéo avec les sous-titres incrustés</translation>
    </message>
    <message id="export.format">
        <source>export.format</source>
        <translation>Format</translation>
    </message>
    <message id="export.scope">
        <source>export.scope</source>
        <translation>Étendue</translation>
    </message>
    <message id="export.fullVideo">
        <source>export.fullVideo</source>
        <translation>Vidéo entière</translation>
    </message>
    <message id="export.loopOnly">
        <source>export.loopOnly</source>
        <translation>Boucle seulement</translation>
    </message>
    <message id="export.continue">
        <source>export.continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="watermark.section">
        <source>watermark.section</source>
        <translation>Filigrane</translation>
    </message>
    <message id="watermark.enable">
        <source>watermark.enable</source>
        <translation>Ajouter un filigrane</translation>
    </message>
    <message id="watermark.text">
        <source>watermark.text</source>
        <translation>Texte du filigrane</translation>
    </message>
    <message id="watermark.tokensHint">
        <source>watermark.tokensHint</source>
        <translation>{date} : date du jour · {filename} : nom du fichier vidéo</translation>
    </message>
    <message id="watermark.position">
        <source>watermark.position</source>
        <translation>Position</translation>
    </message>
    <message id="watermark.position.topLeft">
        <source>watermark.position.topLeft</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="watermark.position.topRight">
        <source>watermark.position.topRight</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="watermark.position.bottomLeft">
        <source>watermark.position.bottomLeft</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="watermark.position.bottomRight">
        <source>watermark.position.bottomRight</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="watermark.position.center">
        <source>watermark.position.center</source>
        <translation>Au centre</translation>
    </message>
    <message id="watermark.position.tiledDiagonal">
        <source>watermark.position.tiledDiagonal</source>
        <translation>Répété en diagonale</translation>
    </message>
    <message id="watermark.advanced">
        <source>watermark.advanced</source>
        <translation>Réglages avancés</translation>
    </message>
    <message id="watermark.fontSize">
        <source>watermark.fontSize</source>
        <translation>Taille</translation>
    </message>
    <message id="watermark.opacity">
        <source>watermark.opacity</source>
        <translation>Opacité</translation>
    </message>
    <message id="watermark.color">
        <source>watermark.color</source>
        <translation>Couleur</translation>
    </message>
    <message id="watermark.safeAreaMargin">
        <source>watermark.safeAreaMargin</source>
        <translation>Marge de sécurité</translation>
    </message>
    <message id="watermark.safeAreaMarginHint">
        <source>watermark.safeAreaMarginHint</source>
        <translation>Part de la hauteur de l’image laissée libre en haut et en bas.</translation>
    </message>
    <message id="export.error">
        <source>export.error</source>
        <translation>Échec de l’export</translation>
    </message>
    <message id="export.completed">
        <source>export.completed</source>
        <translation>Export terminé</translation>
    </message>
    <message id="export.inProgress">
        <source>export.inProgress</source>
        <translation>Export en cours…</translation>
    </message>
    <message id="%lld%%">
        <source>%lld%%</source>
        <translation>%lld %%</translation>
    </message>
</context>
</TS>
