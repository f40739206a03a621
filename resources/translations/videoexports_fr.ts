<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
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
        <translation>{date} : date du jour · {filename} : nom du fichier vidéo</translation>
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
    <message id="common.close">
        <source>common.close</source>
        <translation>Fermer</translation>
    </message>
    <message id="%lld%%">
        <source>%lld%%</source>
        <translation>%lld %%</translation>
    </message>
    <message id="export.resolution">
        <source>export.resolution</source>
        <translation>Résolution :</translation>
    </message>
    <message id="export.tiffSeparate">
        <source>export.tiffSeparate</source>
        <translation>Un fichier par sous-titre (sans regroupement)</translation>
    </message>
    <message id="export.chooseFolderPrompt">
        <source>export.chooseFolderPrompt</source>
        <translation>Exporter ici</translation>
    </message>
    <message id="notification.tiffExported">
        <source>notification.tiffExported</source>
        <translation>Overlays TIFF exportés</translation>
    </message>
    <message id="notification.proResExported">
        <source>notification.proResExported</source>
        <translation>Film d’overlay exporté</translation>
    </message>
    <message id="notification.videoExported">
        <source>notification.videoExported</source>
        <translation>Vidéo exportée</translation>
    </message>
    <message id="notification.videoExportedLoop">
        <source>notification.videoExportedLoop</source>
        <translation>Boucle exportée</translation>
    </message>
    <message id="notification.ebustlCharactersReplaced %lld">
        <source>notification.ebustlCharactersReplaced %lld</source>
        <translation>Caractères absents de la table EBU remplacés par « ? » : %lld</translation>
    </message>
    <message id="notification.ebustlSubtitlesCut %lld">
        <source>notification.ebustlSubtitlesCut %lld</source>
        <translation>Sous-titres coupés à 112 octets : %lld</translation>
    </message>
</context>
</TS>
