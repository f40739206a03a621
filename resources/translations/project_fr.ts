<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="welcome.newProject">
        <source>welcome.newProject</source>
        <translation>Nouveau projet</translation>
    </message>
    <message id="welcome.openProject">
        <source>welcome.openProject</source>
        <translation>Ouvrir un projet…</translation>
    </message>
    <message id="welcome.recentProjects">
        <source>welcome.recentProjects</source>
        <translation>PROJETS RÉCENTS</translation>
    </message>
    <message id="welcome.clearRecent">
        <source>welcome.clearRecent</source>
        <translation>Effacer</translation>
    </message>
    <message id="welcome.noProjects">
        <source>welcome.noProjects</source>
        <translation>Aucun projet récent</translation>
    </message>
    <message id="welcome.notFound">
        <source>welcome.notFound</source>
        <translation>Introuvable</translation>
    </message>
    <message id="welcome.showInFinder">
        <source>welcome.showInFinder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="welcome.removeFromRecent">
        <source>welcome.removeFromRecent</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message id="project.title">
        <source>project.title</source>
        <translation>Fichiers du projet</translation>
    </message>
    <message id="project.unsaved">
        <source>project.unsaved</source>
        <translation>Pas encore enregistré</translation>
    </message>
    <message id="project.primarySource">
        <source>project.primarySource</source>
        <translation>Source principale</translation>
    </message>
    <message id="project.undefined">
        <source>project.undefined</source>
        <translation>Aucun média</translation>
    </message>
    <message id="project.chooseFile">
        <source>project.chooseFile</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message id="project.statusOK">
        <source>project.statusOK</source>
        <translation>OK</translation>
    </message>
    <message id="project.statusMissing">
        <source>project.statusMissing</source>
        <translation>Introuvable</translation>
    </message>
    <message id="project.statusUndefined">
        <source>project.statusUndefined</source>
        <translation>Non défini</translation>
    </message>
    <message id="project.relative ">
        <source>project.relative </source>
        <translation>Dans le dossier du projet : %@</translation>
    </message>
    <message id="project.newName">
        <source>project.newName</source>
        <translation>Nouveau nom</translation>
    </message>
    <message id="project.compareTimeline">
        <source>project.compareTimeline</source>
        <translation>Comparer sur la timeline</translation>
    </message>
    <message id="project.disableComparison">
        <source>project.disableComparison</source>
        <translation>Arrêter la comparaison</translation>
    </message>
    <message id="project.copyToProject">
        <source>project.copyToProject</source>
        <translation>Copier dans le projet</translation>
    </message>
    <message id="project.embeddedTracks">
        <source>project.embeddedTracks</source>
        <translation>Pistes audio intégrées</translation>
    </message>
    <message id="project.active">
        <source>project.active</source>
        <translation>ACTIF</translation>
    </message>
    <message id="project.activateSource">
        <source>project.activateSource</source>
        <translation>Activer</translation>
    </message>
    <message id="project.deactivate">
        <source>project.deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message id="project.audioSources">
        <source>project.audioSources</source>
        <translation>Sources audio</translation>
    </message>
    <message id="project.addFile">
        <source>project.addFile</source>
        <translation>Ajouter</translation>
    </message>
    <message id="project.transferProgress">
        <source>project.transferProgress</source>
        <translation>Avancement du transfert</translation>
    </message>
    <message id="common.reveal">
        <source>common.reveal</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="common.rename">
        <source>common.rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="common.replace">
        <source>common.replace</source>
        <translation>Remplacer…</translation>
    </message>
    <message id="common.remove">
        <source>common.remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="notification.renamed ">
        <source>notification.renamed </source>
        <translation>Renommé : %@</translation>
    </message>
    <message id="notification.copied ">
        <source>notification.copied </source>
        <translation>Copié dans le projet : %@</translation>
    </message>
    <message id="notification.alreadyExists ">
        <source>notification.alreadyExists </source>
        <translation>Un fichier nommé %@ existe déjà</translation>
    </message>
    <message id="notification.error ">
        <source>notification.error </source>
        <translation>Erreur : %@</translation>
    </message>
    <message id="notification.copying ">
        <source>notification.copying </source>
        <translation>Copie de %@…</translation>
    </message>
    <message id="snapshot.title">
        <source>snapshot.title</source>
        <translation>Instantanés</translation>
    </message>
    <message id="snapshot.save">
        <source>snapshot.save</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message id="snapshot.noSnapshots">
        <source>snapshot.noSnapshots</source>
        <translation>Aucun instantané pour l’instant</translation>
    </message>
    <message id="snapshot.description">
        <source>snapshot.description</source>
        <translation>Un instantané garde une copie des sous-titres et des plans. Un instantané est pris avant chaque import et chaque modification par lot.</translation>
    </message>
    <message id="snapshot.savedIn">
        <source>snapshot.savedIn</source>
        <translation>Les instantanés sont enregistrés dans le fichier du projet</translation>
    </message>
    <message id="snapshot.rename">
        <source>snapshot.rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="snapshot.restore">
        <source>snapshot.restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="snapshot.deleteSnapshot">
        <source>snapshot.deleteSnapshot</source>
        <translation>Supprimer</translation>
    </message>
    <message id="snapshot.restoreTitle">
        <source>snapshot.restoreTitle</source>
        <translation>Restaurer cet instantané ?</translation>
    </message>
    <message id="snapshot.restoreMessage ">
        <source>snapshot.restoreMessage </source>
        <translation>Les sous-titres et les plans de « %@ » remplacent les actuels. Les actuels sont d’abord gardés dans un instantané.</translation>
    </message>
    <message id="snapshot.subtitleCount ">
        <source>snapshot.subtitleCount </source>
        <translation>%lld sous-titres</translation>
    </message>
    <message id="snapshot.namePlaceholder">
        <source>snapshot.namePlaceholder</source>
        <translation>Nom</translation>
    </message>
    <message id="snapshot.manual">
        <source>snapshot.manual</source>
        <translation>Instantané manuel</translation>
    </message>
    <message id="snapshot.beforeRestore">
        <source>snapshot.beforeRestore</source>
        <translation>Avant restauration</translation>
    </message>
    <message id="notification.snapshotCreated">
        <source>notification.snapshotCreated</source>
        <translation>Instantané pris</translation>
    </message>
    <message id="notification.snapshotRestored ">
        <source>notification.snapshotRestored </source>
        <translation>Instantané restauré : %@</translation>
    </message>
    <message id="undo.restoreSnapshot">
        <source>undo.restoreSnapshot</source>
        <translation>Restauration d’un instantané</translation>
    </message>
    <message id="common.restore">
        <source>common.restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="project.consolidation">
        <source>project.consolidation</source>
        <translation>CONSOLIDATION</translation>
    </message>
    <message id="project.externalFiles ">
        <source>project.externalFiles </source>
        <translation>Fichiers hors du projet : %lld</translation>
    </message>
    <message id="project.consolidateHint">
        <source>project.consolidateHint</source>
        <translation>Les copier dans un même dossier et faire pointer le projet vers les copies.</translation>
    </message>
    <message id="project.consolidateAll">
        <source>project.consolidateAll</source>
        <translation>Tout rassembler</translation>
    </message>
    <message id="notification.consolidated ">
        <source>notification.consolidated </source>
        <translation>Fichiers copiés dans le projet : %lld</translation>
    </message>
    <message id="notification.alreadyInProject">
        <source>notification.alreadyInProject</source>
        <translation>Tous les médias sont déjà dans le projet</translation>
    </message>
    <message id="notification.snapshotNotKept">
        <source>notification.snapshotNotKept</source>
        <translation>Aucun instantané conservé : le fichier du projet ne peut contenir une copie de plus de ses sous-titres</translation>
    </message>
    <message id="notification.snapshotNotKeptUndo">
        <source>notification.snapshotNotKeptUndo</source>
        <translation>Annuler défait toujours la modification.</translation>
    </message>
    <message id="notification.restoreTooLarge">
        <source>notification.restoreTooLarge</source>
        <translation>Instantané non restauré : le fichier du projet ne peut le contenir à côté des sous-titres actuels</translation>
    </message>
</context>
</TS>
