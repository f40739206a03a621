<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="toolbar.bar">
        <source>toolbar.bar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message id="toolbar.openVideo">
        <source>toolbar.openVideo</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message id="toolbar.audioSource">
        <source>toolbar.audioSource</source>
        <translation>Remplacer le fichier audio</translation>
    </message>
    <message id="toolbar.showVideo">
        <source>toolbar.showVideo</source>
        <translation>Afficher la vidéo</translation>
    </message>
    <message id="toolbar.hideVideo">
        <source>toolbar.hideVideo</source>
        <translation>Masquer la vidéo</translation>
    </message>
    <message id="toolbar.audioSourceDefault">
        <source>toolbar.audioSourceDefault</source>
        <translation>Source audio : son de la vidéo</translation>
    </message>
    <message id="toolbar.audioSourceName ">
        <source>toolbar.audioSourceName </source>
        <translation>Source audio : %@</translation>
    </message>
    <message id="toolbar.cinemaMode">
        <source>toolbar.cinemaMode</source>
        <translation>Mode cinéma</translation>
    </message>
    <message id="toolbar.exitCinemaMode">
        <source>toolbar.exitCinemaMode</source>
        <translation>Quitter le mode cinéma</translation>
    </message>
    <message id="toolbar.detachVideo">
        <source>toolbar.detachVideo</source>
        <translation>Détacher la vidéo dans sa fenêtre</translation>
    </message>
    <message id="toolbar.reattachVideo">
        <source>toolbar.reattachVideo</source>
        <translation>Rattacher la vidéo</translation>
    </message>
    <message id="toolbar.edition">
        <source>toolbar.edition</source>
        <translation>Édition</translation>
    </message>
    <message id="toolbar.editMode">
        <source>toolbar.editMode</source>
        <translation>Mode édition : outils de chaque sous-titre</translation>
    </message>
    <message id="toolbar.prompter">
        <source>toolbar.prompter</source>
        <translation>Prompteur</translation>
    </message>
    <message id="toolbar.prompterHelp">
        <source>toolbar.prompterHelp</source>
        <translation>La liste suit la lecture</translation>
    </message>
    <message id="toolbar.offset">
        <source>toolbar.offset</source>
        <translation>Décaler tous les sous-titres</translation>
    </message>
    <message id="toolbar.offsetActive ">
        <source>toolbar.offsetActive </source>
        <translation>Décalage en attente : %@</translation>
    </message>
    <message id="toolbar.timeOffset">
        <source>toolbar.timeOffset</source>
        <translation>Décalage temporel</translation>
    </message>
    <message id="common.apply">
        <source>common.apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="toolbar.search">
        <source>toolbar.search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="toolbar.searchHelp">
        <source>toolbar.searchHelp</source>
        <translation>Rechercher et remplacer dans les sous-titres</translation>
    </message>
    <message id="toolbar.addSubtitle">
        <source>toolbar.addSubtitle</source>
        <translation>Nouveau sous-titre</translation>
    </message>
    <message id="toolbar.normsDisable">
        <source>toolbar.normsDisable</source>
        <translation>Désactiver les normes</translation>
    </message>
    <message id="toolbar.normsEnable">
        <source>toolbar.normsEnable</source>
        <translation>Activer les normes</translation>
    </message>
    <message id="toolbar.ataaProfileOpen">
        <source>toolbar.ataaProfileOpen</source>
        <translation>Modifier le profil de normes</translation>
    </message>
    <message id="toolbar.videoAudio">
        <source>toolbar.videoAudio</source>
        <translation>Son de la vidéo</translation>
    </message>
    <message id="toolbar.removeMenu">
        <source>toolbar.removeMenu</source>
        <translation>Retirer</translation>
    </message>
    <message id="toolbar.removeSource ">
        <source>toolbar.removeSource </source>
        <translation>Retirer « %@ »</translation>
    </message>
    <message id="toolbar.importAudio">
        <source>toolbar.importAudio</source>
        <translation>Ajouter un fichier audio…</translation>
    </message>
    <message id="toolbar.selection">
        <source>toolbar.selection</source>
        <translation>Sélection</translation>
    </message>
    <message id="%lld sélectionnés">
        <source>%lld sélectionnés</source>
        <translation>%lld sélectionnés</translation>
    </message>
    <message id="#%lld–#%lld">
        <source>#%lld–#%lld</source>
        <translation>#%lld–#%lld</translation>
    </message>
    <message id="%lld chars">
        <source>%lld chars</source>
        <translation>%lld car.</translation>
    </message>
    <message id="toolbar.goToSubtitle ">
        <source>toolbar.goToSubtitle </source>
        <translation>Aller au sous-titre %@</translation>
    </message>
    <message id="toolbar.issueChips">
        <source>toolbar.issueChips</source>
        <translation>Problèmes par niveau</translation>
    </message>
    <message id="toolbar.filterTiming ">
        <source>toolbar.filterTiming </source>
        <translation>Filtrer la navigation : %@ sous-titres</translation>
    </message>
    <message id="toolbar.filterText ">
        <source>toolbar.filterText </source>
        <translation>Problèmes de texte : %@ sous-titres</translation>
    </message>
    <message id="toolbar.issueNavigation">
        <source>toolbar.issueNavigation</source>
        <translation>Navigation entre les problèmes</translation>
    </message>
    <message id="toolbar.prevIssueFilter ">
        <source>toolbar.prevIssueFilter </source>
        <translation>Problème précédent (%@)</translation>
    </message>
    <message id="toolbar.nextIssueFilter ">
        <source>toolbar.nextIssueFilter </source>
        <translation>Problème suivant (%@)</translation>
    </message>
    <message id="undo.changeProfile">
        <source>undo.changeProfile</source>
        <translation>Modification du profil de normes</translation>
    </message>
    <message id="toolbar.review">
        <source>toolbar.review</source>
        <translation>Révision</translation>
    </message>
    <message id="toolbar.aiReview">
        <source>toolbar.aiReview</source>
        <translation>Révision IA des sous-titres</translation>
    </message>
    <message id="toolbar.projectFiles">
        <source>toolbar.projectFiles</source>
        <translation>Fichiers du projet</translation>
    </message>
    <message id="toolbar.snapshots">
        <source>toolbar.snapshots</source>
        <translation>Instantanés</translation>
    </message>
</context>
</TS>
