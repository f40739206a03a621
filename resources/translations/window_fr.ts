<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="(%llds)">
        <source>(%llds)</source>
        <translation>(%lld s)</translation>
    </message>
    <message id="(%llds ⚠)">
        <source>(%llds ⚠)</source>
        <translation>(%lld s ⚠)</translation>
    </message>
    <message id="error.videoNotFound">
        <source>error.videoNotFound</source>
        <translation>Vidéo introuvable</translation>
    </message>
    <message id="error.audioNotFound">
        <source>error.audioNotFound</source>
        <translation>Fichier audio introuvable</translation>
    </message>
    <message id="notification.idsRenewed">
        <source>notification.idsRenewed</source>
        <translation>Identifiants répétés rendus uniques</translation>
    </message>
    <message id="notification.idsRenewedDetail ">
        <source>notification.idsRenewedDetail </source>
        <translation>%lld éléments de ce projet (sous-titres, instantanés, sections, sources audio ou problèmes de la révision IA) reprenaient l’identifiant d’un autre élément de leur liste ; chacun a désormais le sien.</translation>
    </message>
    <message id="transport.bar">
        <source>transport.bar</source>
        <translation>Barre de transport</translation>
    </message>
    <message id="transport.volume">
        <source>transport.volume</source>
        <translation>Volume</translation>
    </message>
    <message id="transport.time">
        <source>transport.time</source>
        <translation>Temps écoulé et durée</translation>
    </message>
    <message id="toolbar.autoFitHelp">
        <source>toolbar.autoFitHelp</source>
        <translation>Ajustement automatique aux normes en quittant un sous-titre</translation>
    </message>
    <message id="transport.prevSubtitle">
        <source>transport.prevSubtitle</source>
        <translation>Sous-titre précédent</translation>
    </message>
    <message id="transport.stepBack">
        <source>transport.stepBack</source>
        <translation>Image précédente</translation>
    </message>
    <message id="transport.returnOnStop">
        <source>transport.returnOnStop</source>
        <translation>Revenir au départ à l&apos;arrêt</translation>
    </message>
    <message id="transport.forward">
        <source>transport.forward</source>
        <translation>Avancer de 5 s</translation>
    </message>
    <message id="transport.stepForward">
        <source>transport.stepForward</source>
        <translation>Image suivante</translation>
    </message>
    <message id="transport.nextSubtitle">
        <source>transport.nextSubtitle</source>
        <translation>Sous-titre suivant</translation>
    </message>
    <message id="transport.mute">
        <source>transport.mute</source>
        <translation>Couper le son</translation>
    </message>
    <message id="transport.unmute">
        <source>transport.unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message id="error.videoLoad">
        <source>error.videoLoad</source>
        <translation>Impossible de charger la vidéo</translation>
    </message>
    <message id="error.videoLoadDetail">
        <source>error.videoLoadDetail</source>
        <translation>Le fichier est peut-être endommagé ou dans un format que le lecteur ne sait pas lire.</translation>
    </message>
    <message id="error.noSoundOutput">
        <source>error.noSoundOutput</source>
        <translation>Aucune sortie son n’est disponible</translation>
    </message>
    <message id="error.noSoundOutputDetail ">
        <source>error.noSoundOutputDetail </source>
        <translation>L’ordinateur n’a aucune sortie son pour lire ce fichier. Le fichier n’est pas en cause et reste dans le projet : relancez la lecture dès qu’une sortie son sera là. Le lecteur indique : %@</translation>
    </message>
    <message id="notification.multiTrackAudio">
        <source>notification.multiTrackAudio</source>
        <translation>Plusieurs pistes audio</translation>
    </message>
    <message id="notification.multiTrackAudioDetail ">
        <source>notification.multiTrackAudioDetail </source>
        <translation>Cette vidéo contient %lld pistes audio ; choisissez-en une dans le menu audio.</translation>
    </message>
    <message id="notification.audioAnalysisError">
        <source>notification.audioAnalysisError</source>
        <translation>L’analyse audio a échoué</translation>
    </message>
    <message id="error.comparisonLoadFailed">
        <source>error.comparisonLoadFailed</source>
        <translation>Impossible de charger la forme d’onde de comparaison</translation>
    </message>
    <message id="notification.cutsDetected ">
        <source>notification.cutsDetected </source>
        <translation>%lld changements de plan détectés</translation>
    </message>
    <message id="error.detection">
        <source>error.detection</source>
        <translation>La détection des changements de plan a échoué</translation>
    </message>
    <message id="media.primarySource">
        <source>media.primarySource</source>
        <translation>SOURCE PRINCIPALE</translation>
    </message>
    <message id="media.video">
        <source>media.video</source>
        <translation>VIDÉO</translation>
    </message>
    <message id="media.resolution">
        <source>media.resolution</source>
        <translation>Résolution</translation>
    </message>
    <message id="media.framerate">
        <source>media.framerate</source>
        <translation>Cadence</translation>
    </message>
    <message id="media.duration">
        <source>media.duration</source>
        <translation>Durée</translation>
    </message>
    <message id="media.embeddedAudio">
        <source>media.embeddedAudio</source>
        <translation>AUDIO</translation>
    </message>
    <message id="media.track %lld">
        <source>media.track %lld</source>
        <translation>Piste %lld</translation>
    </message>
    <message id="media.file">
        <source>media.file</source>
        <translation>FICHIER</translation>
    </message>
    <message id="media.size">
        <source>media.size</source>
        <translation>Taille</translation>
    </message>
    <message id="media.activeStem %@">
        <source>media.activeStem %@</source>
        <translation>STEM ACTIF : %@</translation>
    </message>
    <message id="media.extractingMetadata">
        <source>media.extractingMetadata</source>
        <translation>Lecture des informations du fichier…</translation>
    </message>
    <message id="media.stereo">
        <source>media.stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message id="media.channels %lld">
        <source>media.channels %lld</source>
        <translation>%lld canaux</translation>
    </message>
    <message id="media.info">
        <source>media.info</source>
        <translation>Informations sur le média</translation>
    </message>
    <message id="undo.shiftBlock">
        <source>undo.shiftBlock</source>
        <translation>Décaler les sous-titres</translation>
    </message>
    <message id="panel.consolidateDestination">
        <source>panel.consolidateDestination</source>
        <translation>Choisissez le dossier où rassembler les médias du projet</translation>
    </message>
    <message id="button.consolidateHere">
        <source>button.consolidateHere</source>
        <translation>Rassembler ici</translation>
    </message>
    <message id="notification.snapshotsLetGo">
        <source>notification.snapshotsLetGo</source>
        <translation>Anciens instantanés retirés</translation>
    </message>
    <message id="notification.snapshotsLetGoDetail ">
        <source>notification.snapshotsLetGoDetail </source>
        <translation>Un fichier de projet ne peut contenir qu’un nombre limité de sous-titres : ces instantanés ont été retirés, les plus anciens d’abord, pour que le projet puisse encore être enregistré : %@</translation>
    </message>
</context>
</TS>
