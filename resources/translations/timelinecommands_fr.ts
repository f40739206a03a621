<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="undo.dialog">
        <source>undo.dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message id="undo.splitSubtitle">
        <source>undo.splitSubtitle</source>
        <translation>Scinder le sous-titre</translation>
    </message>
    <message id="undo.lock">
        <source>undo.lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="undo.createSubtitle">
        <source>undo.createSubtitle</source>
        <translation>Créer un sous-titre</translation>
    </message>
    <message id="undo.setSpeaker">
        <source>undo.setSpeaker</source>
        <translation>Définir le locuteur</translation>
    </message>
    <message id="undo.setColor">
        <source>undo.setColor</source>
        <translation>Définir la couleur</translation>
    </message>
    <message id="undo.toggleCutSafety">
        <source>undo.toggleCutSafety</source>
        <translation>Sécurité des plans</translation>
    </message>
    <message id="undo.editLoop">
        <source>undo.editLoop</source>
        <translation>Modifier la boucle</translation>
    </message>
    <message id="undo.drawLoop">
        <source>undo.drawLoop</source>
        <translation>Tracer la boucle</translation>
    </message>
    <message id="notification.cutSafetyUnavailable">
        <source>notification.cutSafetyUnavailable</source>
        <translation>Sécurité des plans indisponible : la tolérance doit rester au moins deux images sous la distance de sécurité</translation>
    </message>
    <message id="notification.cutSafetyOn %lld">
        <source>notification.cutSafetyOn %lld</source>
        <translation>Sécurité des plans activée (%lld images)</translation>
    </message>
    <message id="notification.cutSafetyOff">
        <source>notification.cutSafetyOff</source>
        <translation>Sécurité des plans désactivée</translation>
    </message>
    <message id="contextMenu.removeCutAt ">
        <source>contextMenu.removeCutAt </source>
        <translation>Supprimer le plan à %@</translation>
    </message>
    <message id="contextMenu.splitBlockAt ">
        <source>contextMenu.splitBlockAt </source>
        <translation>Scinder le sous-titre à %@</translation>
    </message>
    <message id="waveform.placeholder">
        <source>waveform.placeholder</source>
        <translation>Importez une vidéo ou des sous-titres pour afficher la timeline</translation>
    </message>
    <message id="waveform.analyzing">
        <source>waveform.analyzing</source>
        <translation>Analyse de l’audio…</translation>
    </message>
    <message id="waveform.detectingCuts %lld %lld">
        <source>waveform.detectingCuts %lld %lld</source>
        <translation>Détection des plans : %lld %% — %lld plans</translation>
    </message>
    <message id="timelinecommands.cutMenu">
        <source>timelinecommands.cutMenu</source>
        <translation>Menu des plans</translation>
    </message>
    <message id="timelinecommands.detection">
        <source>timelinecommands.detection</source>
        <translation>Détection des plans en cours</translation>
    </message>
    <message id="timelinecommands.waveformArea">
        <source>timelinecommands.waveformArea</source>
        <translation>Zone de la forme d’onde</translation>
    </message>
</context>
</TS>
