<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="·">
        <source>·</source>
        <translation>·</translation>
    </message>
    <message id="timeline2.timeline">
        <source>timeline2.timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="timeline2.lane">
        <source>timeline2.lane</source>
        <translation>Piste de la timeline</translation>
    </message>
    <message id="timeline2.scrollBar">
        <source>timeline2.scrollBar</source>
        <translation>Barre de défilement de la timeline</translation>
    </message>
    <message id="timeline2.statusBar">
        <source>timeline2.statusBar</source>
        <translation>État de la timeline</translation>
    </message>
    <message id="timeline2.zoom">
        <source>timeline2.zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="%lld st">
        <source>%lld st</source>
        <translation>%lld st</translation>
    </message>
    <message id="%lld st (%lld sél.)">
        <source>%lld st (%lld sél.)</source>
        <translation>%lld st (%lld sél.)</translation>
    </message>
    <message id="%lld mots">
        <source>%lld mots</source>
        <translation>%lld mots</translation>
    </message>
    <message id="timeline2.overview">
        <source>timeline2.overview</source>
        <translation>Vue d’ensemble de la timeline</translation>
    </message>
    <message id="timeline.videoEnd">
        <source>timeline.videoEnd</source>
        <translation>Fin vidéo</translation>
    </message>
    <message id="#%lld">
        <source>#%lld</source>
        <translation>#%lld</translation>
    </message>
    <message id="%lldL">
        <source>%lldL</source>
        <translation>%lldL</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>T</translation>
    </message>
    <message id="undo.dialog">
        <source>undo.dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message id="undo.lock">
        <source>undo.lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="undo.createSubtitle">
        <source>undo.createSubtitle</source>
        <translation>Créer un sous-titre</translation>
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
        <translation>Détection des plans : %lld %% — %lld plans</translation>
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
    <message id="undo.moveSubtitle">
        <source>undo.moveSubtitle</source>
        <translation>Déplacer le sous-titre</translation>
    </message>
    <message id="undo.modifyTimeline">
        <source>undo.modifyTimeline</source>
        <translation>Modifier la timeline</translation>
    </message>
    <message id="timelineedit.lane">
        <source>timelineedit.lane</source>
        <translation>Piste de la timeline</translation>
    </message>
    <message id="common.ok">
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message id="undo.sections">
        <source>undo.sections</source>
        <translation>Modifier les sections</translation>
    </message>
    <message id="section.rename">
        <source>section.rename</source>
        <translation>Renommer…</translation>
    </message>
    <message id="section.delete">
        <source>section.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="section.renameTitle">
        <source>section.renameTitle</source>
        <translation>Renommer la section</translation>
    </message>
    <message id="section.titleField">
        <source>section.titleField</source>
        <translation>Titre de la section</translation>
    </message>
    <message id="timelinesections.bar">
        <source>timelinesections.bar</source>
        <translation>Barre des sections</translation>
    </message>
    <message id="timelineview.toolbar">
        <source>timelineview.toolbar</source>
        <translation>Barre d'outils de la timeline</translation>
    </message>
    <message id="timeline.reduceAmplification">
        <source>timeline.reduceAmplification</source>
        <translation>Réduire l'amplification</translation>
    </message>
    <message id="timeline.boostAmplification">
        <source>timeline.boostAmplification</source>
        <translation>Augmenter l'amplification</translation>
    </message>
    <message id="timeline.constraintsActive">
        <source>timeline.constraintsActive</source>
        <translation>Contraintes des normes actives</translation>
    </message>
    <message id="timeline.constraintsOff">
        <source>timeline.constraintsOff</source>
        <translation>Contraintes des normes désactivées</translation>
    </message>
    <message id="toolbar.cascade">
        <source>toolbar.cascade</source>
        <translation>Cascade</translation>
    </message>
    <message id="timeline.disableCascade">
        <source>timeline.disableCascade</source>
        <translation>Désactiver la cascade</translation>
    </message>
    <message id="timeline.enableCascade">
        <source>timeline.enableCascade</source>
        <translation>Activer la cascade</translation>
    </message>
    <message id="toolbar.blocks">
        <source>toolbar.blocks</source>
        <translation>Blocs</translation>
    </message>
    <message id="timeline.hideBlocks">
        <source>timeline.hideBlocks</source>
        <translation>Masquer les blocs de sous-titres</translation>
    </message>
    <message id="timeline.showBlocks">
        <source>timeline.showBlocks</source>
        <translation>Afficher les blocs de sous-titres</translation>
    </message>
    <message id="toolbar.loop">
        <source>toolbar.loop</source>
        <translation>Boucle</translation>
    </message>
    <message id="timeline.disableLoop">
        <source>timeline.disableLoop</source>
        <translation>Désactiver la boucle</translation>
    </message>
    <message id="timeline.enableLoop">
        <source>timeline.enableLoop</source>
        <translation>Activer la boucle</translation>
    </message>
    <message id="timeline.removeLoop">
        <source>timeline.removeLoop</source>
        <translation>Supprimer la boucle</translation>
    </message>
    <message id="timeline.setLoopFromSelection">
        <source>timeline.setLoopFromSelection</source>
        <translation>Boucle sur la sélection</translation>
    </message>
    <message id="toolbar.cuts">
        <source>toolbar.cuts</source>
        <translation>Plans</translation>
    </message>
    <message id="timeline.hideCutMarkers">
        <source>timeline.hideCutMarkers</source>
        <translation>Masquer les changements de plan</translation>
    </message>
    <message id="timeline.showCutMarkers">
        <source>timeline.showCutMarkers</source>
        <translation>Afficher les changements de plan</translation>
    </message>
    <message id="timeline.disableSnap">
        <source>timeline.disableSnap</source>
        <translation>Désactiver le magnétisme</translation>
    </message>
    <message id="timeline.enableSnap">
        <source>timeline.enableSnap</source>
        <translation>Activer le magnétisme</translation>
    </message>
    <message id="timeline.snapMode ">
        <source>timeline.snapMode </source>
        <translation>Magnétisme : %@</translation>
    </message>
    <message id="Snap">
        <source>Snap</source>
        <translation>Magnétisme</translation>
    </message>
    <message id="toolbar.safety">
        <source>toolbar.safety</source>
        <translation>Sécurité</translation>
    </message>
    <message id="timeline.cutSafetyUnavailable">
        <source>timeline.cutSafetyUnavailable</source>
        <translation>Sécurité de plan indisponible : la distance de sécurité ne dépasse pas la tolérance</translation>
    </message>
    <message id="timeline.disableCutSafety">
        <source>timeline.disableCutSafety</source>
        <translation>Désactiver la sécurité de plan</translation>
    </message>
    <message id="timeline.enableCutSafety ">
        <source>timeline.enableCutSafety </source>
        <translation>Activer la sécurité de plan (%lld images)</translation>
    </message>
    <message id="timeline.prevCutIssue">
        <source>timeline.prevCutIssue</source>
        <translation>Problème de plan précédent</translation>
    </message>
    <message id="timeline.nextCutIssue">
        <source>timeline.nextCutIssue</source>
        <translation>Problème de plan suivant</translation>
    </message>
    <message id="timeline.italic">
        <source>timeline.italic</source>
        <translation>Italique</translation>
    </message>
    <message id="timeline.dialogMode">
        <source>timeline.dialogMode</source>
        <translation>Dialogue</translation>
    </message>
    <message id="toolbar.top">
        <source>toolbar.top</source>
        <translation>Haut</translation>
    </message>
    <message id="timeline.positionTopToBottom">
        <source>timeline.positionTopToBottom</source>
        <translation>Placer en bas de l'image</translation>
    </message>
    <message id="timeline.positionBottomToTop">
        <source>timeline.positionBottomToTop</source>
        <translation>Placer en haut de l'image</translation>
    </message>
    <message id="toolbar.lock">
        <source>toolbar.lock</source>
        <translation>Verrou</translation>
    </message>
    <message id="timeline.unlock">
        <source>timeline.unlock</source>
        <translation>Déverrouiller la cascade</translation>
    </message>
    <message id="timeline.lock">
        <source>timeline.lock</source>
        <translation>Verrouiller contre la cascade</translation>
    </message>
    <message id="timeline.splitInTwo">
        <source>timeline.splitInTwo</source>
        <translation>Couper en deux</translation>
    </message>
    <message id="Dial">
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message id="timeline.merge">
        <source>timeline.merge</source>
        <translation>Fusionner</translation>
    </message>
    <message id="toolbar.selectionInfo %lld %lld">
        <source>toolbar.selectionInfo %lld %lld</source>
        <translation>%lld st · %lld car.</translation>
    </message>
    <message id="timelineview.position ">
        <source>timelineview.position </source>
        <translation>#%lld</translation>
    </message>
    <message id="timelineview.in ">
        <source>timelineview.in </source>
        <translation>IN %@</translation>
    </message>
    <message id="timelineview.out ">
        <source>timelineview.out </source>
        <translation>OUT %@</translation>
    </message>
    <message id="timelineview.loupe">
        <source>timelineview.loupe</source>
        <translation>Loupe de la vue d'ensemble</translation>
    </message>
    <message id="toolbar.norms">
        <source>toolbar.norms</source>
        <translation>Normes</translation>
    </message>
    <message id="toolbar.normsDisabledFreeBurn">
        <source>toolbar.normsDisabledFreeBurn</source>
        <translation>Normes inactives en mode incrustation libre</translation>
    </message>
</context>
</TS>
