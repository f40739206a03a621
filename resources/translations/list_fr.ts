<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="notification.noIssuesFound">
        <source>notification.noIssuesFound</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message id="find.regexInvalid">
        <source>find.regexInvalid</source>
        <translation>Expression régulière invalide</translation>
    </message>
    <message id="find.matchCount %lld %lld">
        <source>find.matchCount %lld %lld</source>
        <translation>%lld sur %lld</translation>
    </message>
    <message id="find.noResults">
        <source>find.noResults</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="find.replaced %lld">
        <source>find.replaced %lld</source>
        <translation>%lld remplacé(s)</translation>
    </message>
    <message id="find.searching">
        <source>find.searching</source>
        <translation>Recherche…</translation>
    </message>
    <message id="find.matchCountMore %lld %lld">
        <source>find.matchCountMore %lld %lld</source>
        <translation>%lld sur %lld+</translation>
    </message>
    <message id="find.givenUp">
        <source>find.givenUp</source>
        <translation>Recherche abandonnée : motif trop complexe</translation>
    </message>
    <message id="find.givenUpAfter %lld %lld">
        <source>find.givenUpAfter %lld %lld</source>
        <translation>%lld sur %lld, puis abandon : motif trop complexe</translation>
    </message>
    <message id="find.stopped">
        <source>find.stopped</source>
        <translation>Recherche arrêtée : motif trop coûteux</translation>
    </message>
    <message id="find.stoppedAfter %lld %lld">
        <source>find.stoppedAfter %lld %lld</source>
        <translation>%lld sur %lld, puis arrêt : motif trop coûteux</translation>
    </message>
    <message id="find.replacing">
        <source>find.replacing</source>
        <translation>Remplacement…</translation>
    </message>
    <message id="find.replaceStopped">
        <source>find.replaceStopped</source>
        <translation>Tout remplacer arrêté : motif trop complexe, rien n’a été remplacé</translation>
    </message>
    <message id="find.replaceTooCostly">
        <source>find.replaceTooCostly</source>
        <translation>Tout remplacer arrêté : motif trop coûteux, rien n’a été remplacé</translation>
    </message>
    <message id="find.replaceTooLarge">
        <source>find.replaceTooLarge</source>
        <translation>Tout remplacer arrêté : le texte deviendrait trop long, rien n’a été remplacé</translation>
    </message>
    <message id="find.searchPlaceholder">
        <source>find.searchPlaceholder</source>
        <translation>Rechercher</translation>
    </message>
    <message id="find.replacePlaceholder">
        <source>find.replacePlaceholder</source>
        <translation>Remplacer par</translation>
    </message>
    <message id="find.caseSensitive">
        <source>find.caseSensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message id="find.wholeWord">
        <source>find.wholeWord</source>
        <translation>Mot entier</translation>
    </message>
    <message id="find.regex">
        <source>find.regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message id="find.scopeHelp">
        <source>find.scopeHelp</source>
        <translation>Lignes à rechercher</translation>
    </message>
    <message id="find.prevResult">
        <source>find.prevResult</source>
        <translation>Résultat précédent</translation>
    </message>
    <message id="find.nextResult">
        <source>find.nextResult</source>
        <translation>Résultat suivant</translation>
    </message>
    <message id="find.replaceToggle">
        <source>find.replaceToggle</source>
        <translation>Afficher ou masquer le remplacement</translation>
    </message>
    <message id="find.close">
        <source>find.close</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message id="find.replace">
        <source>find.replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="find.replaceAll">
        <source>find.replaceAll</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="find.replaceAndNext">
        <source>find.replaceAndNext</source>
        <translation>Remplacer et passer au suivant</translation>
    </message>
    <message id="find.replaceAllHelp">
        <source>find.replaceAllHelp</source>
        <translation>Remplacer toutes les occurrences</translation>
    </message>
    <message id="find.quickFixes">
        <source>find.quickFixes</source>
        <translation>Corrections rapides</translation>
    </message>
    <message id="find.fieldLabel">
        <source>find.fieldLabel</source>
        <translation>Champ recherché</translation>
    </message>
    <message id="quickfix.doubleSpaces">
        <source>quickfix.doubleSpaces</source>
        <translation>Espaces doubles → simple</translation>
    </message>
    <message id="quickfix.ellipsis">
        <source>quickfix.ellipsis</source>
        <translation>... → …</translation>
    </message>
    <message id="quickfix.frenchQuotes">
        <source>quickfix.frenchQuotes</source>
        <translation>« » → &quot;</translation>
    </message>
    <message id="quickfix.trailingSpaces">
        <source>quickfix.trailingSpaces</source>
        <translation>Espaces en fin de ligne</translation>
    </message>
    <message id="quickfix.cedilla">
        <source>quickfix.cedilla</source>
        <translation>Ca → Ça</translation>
    </message>
    <message id="quickfix.cedillaUpper">
        <source>quickfix.cedillaUpper</source>
        <translation>CA → ÇA</translation>
    </message>
    <message id="undo.replace">
        <source>undo.replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="undo.replaceAll">
        <source>undo.replaceAll</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="notification.replacedOne">
        <source>notification.replacedOne</source>
        <translation>1 occurrence remplacée</translation>
    </message>
    <message id="notification.replacedMany %lld">
        <source>notification.replacedMany %lld</source>
        <translation>%lld occurrences remplacées</translation>
    </message>
    <message id="undo.addLine">
        <source>undo.addLine</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message id="undo.removeLine">
        <source>undo.removeLine</source>
        <translation>Supprimer une ligne</translation>
    </message>
    <message id="undo.editStartTime">
        <source>undo.editStartTime</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message id="undo.editEndTime">
        <source>undo.editEndTime</source>
        <translation>Modifier la sortie</translation>
    </message>
    <message id="subtitle.setToPlayhead">
        <source>subtitle.setToPlayhead</source>
        <translation>Placer à la tête de lecture</translation>
    </message>
    <message id="subtitle.swapLines">
        <source>subtitle.swapLines</source>
        <translation>Permuter les lignes 1 et 2</translation>
    </message>
    <message id="accessibility.italic">
        <source>accessibility.italic</source>
        <translation>Italique</translation>
    </message>
    <message id="accessibility.inTime">
        <source>accessibility.inTime</source>
        <translation>Temps d’entrée</translation>
    </message>
    <message id="accessibility.outTime">
        <source>accessibility.outTime</source>
        <translation>Temps de sortie</translation>
    </message>
    <message id="accessibility.line %lld">
        <source>accessibility.line %lld</source>
        <translation>Ligne %lld</translation>
    </message>
    <message id="accessibility.removeLine %lld">
        <source>accessibility.removeLine %lld</source>
        <translation>Supprimer la ligne %lld</translation>
    </message>
    <message id="accessibility.subtitleNumber">
        <source>accessibility.subtitleNumber</source>
        <translation>Numéro du sous-titre</translation>
    </message>
    <message id="accessibility.statistics">
        <source>accessibility.statistics</source>
        <translation>Durée, vitesse de lecture et caractères</translation>
    </message>
    <message id="accessibility.characterGauge">
        <source>accessibility.characterGauge</source>
        <translation>Jauge de caractères</translation>
    </message>
    <message id="accessibility.subtitleCard %lld">
        <source>accessibility.subtitleCard %lld</source>
        <translation>Sous-titre %lld</translation>
    </message>
    <message id="accessibility.speaker">
        <source>accessibility.speaker</source>
        <translation>Locuteur</translation>
    </message>
    <message id="I">
        <source>I</source>
        <translation>I</translation>
    </message>
    <message id="%lld car.">
        <source>%lld car.</source>
        <translation>%lld car.</translation>
    </message>
    <message id="L%lld">
        <source>L%lld</source>
        <translation>L%lld</translation>
    </message>
    <message id="Ajouter une ligne">
        <source>Ajouter une ligne</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message id="undo.topPosition">
        <source>undo.topPosition</source>
        <translation>Position haut/bas</translation>
    </message>
    <message id="undo.textColor">
        <source>undo.textColor</source>
        <translation>Couleur du texte</translation>
    </message>
    <message id="undo.note">
        <source>undo.note</source>
        <translation>Note</translation>
    </message>
    <message id="undo.alignment">
        <source>undo.alignment</source>
        <translation>Alignement</translation>
    </message>
    <message id="undo.entryKind">
        <source>undo.entryKind</source>
        <translation>Type de sous-titre</translation>
    </message>
    <message id="undo.textDirection">
        <source>undo.textDirection</source>
        <translation>Direction du texte</translation>
    </message>
    <message id="undo.verticalPosition">
        <source>undo.verticalPosition</source>
        <translation>Position verticale</translation>
    </message>
    <message id="subtitle.italic">
        <source>subtitle.italic</source>
        <translation>Italique</translation>
    </message>
    <message id="subtitle.dialog">
        <source>subtitle.dialog</source>
        <translation>Dialogue (tirets)</translation>
    </message>
    <message id="subtitle.positionTopToBottom">
        <source>subtitle.positionTopToBottom</source>
        <translation>Placer en bas</translation>
    </message>
    <message id="subtitle.positionBottomToTop">
        <source>subtitle.positionBottomToTop</source>
        <translation>Placer en haut</translation>
    </message>
    <message id="subtitle.unlockCascade">
        <source>subtitle.unlockCascade</source>
        <translation>Déverrouiller la cascade</translation>
    </message>
    <message id="subtitle.lockCascade">
        <source>subtitle.lockCascade</source>
        <translation>Verrouiller la cascade</translation>
    </message>
    <message id="subtitle.alignment">
        <source>subtitle.alignment</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message id="subtitle.verticalPosition">
        <source>subtitle.verticalPosition</source>
        <translation>Position verticale</translation>
    </message>
    <message id="subtitle.entryKind">
        <source>subtitle.entryKind</source>
        <translation>Type de sous-titre</translation>
    </message>
    <message id="subtitle.autoFix">
        <source>subtitle.autoFix</source>
        <translation>Correction automatique</translation>
    </message>
    <message id="subtitle.autoFixHint">
        <source>subtitle.autoFixHint</source>
        <translation>Correction automatique (problèmes détectés)</translation>
    </message>
    <message id="subtitle.aiRewrite">
        <source>subtitle.aiRewrite</source>
        <translation>Réécriture IA</translation>
    </message>
    <message id="subtitle.aiRewriteHint">
        <source>subtitle.aiRewriteHint</source>
        <translation>Réécriture IA conseillée</translation>
    </message>
    <message id="subtitle.split">
        <source>subtitle.split</source>
        <translation>Scinder</translation>
    </message>
    <message id="subtitle.insertAfter">
        <source>subtitle.insertAfter</source>
        <translation>Insérer après</translation>
    </message>
    <message id="subtitle.delete">
        <source>subtitle.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="subtitle.dismiss">
        <source>subtitle.dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="subtitle.addNote">
        <source>subtitle.addNote</source>
        <translation>Ajouter une note</translation>
    </message>
    <message id="subtitle.notePreview %@">
        <source>subtitle.notePreview %@</source>
        <translation>Note : %@</translation>
    </message>
    <message id="subtitle.clear">
        <source>subtitle.clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="subtitle.speaker">
        <source>subtitle.speaker</source>
        <translation>Locuteur</translation>
    </message>
    <message id="subtitle.smeColor">
        <source>subtitle.smeColor</source>
        <translation>Couleur SME</translation>
    </message>
    <message id="subtitle.smeColorTitle">
        <source>subtitle.smeColorTitle</source>
        <translation>Couleur du texte</translation>
    </message>
    <message id="subtitle.smeColorDefault">
        <source>subtitle.smeColorDefault</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message id="subtitle.swap">
        <source>subtitle.swap</source>
        <translation>Permuter</translation>
    </message>
    <message id="subtitle.count %lld">
        <source>subtitle.count %lld</source>
        <translation>%lld sous-titres</translation>
    </message>
    <message id="timeline.fixTiming">
        <source>timeline.fixTiming</source>
        <translation>Corriger le timing</translation>
    </message>
    <message id="ataa.checks">
        <source>ataa.checks</source>
        <translation>Vérifications</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="%lld">
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message id="Note — #%lld">
        <source>Note — #%lld</source>
        <translation>Note — #%lld</translation>
    </message>
    <message id="Bas (défaut)">
        <source>Bas (défaut)</source>
        <translation>Bas (défaut)</translation>
    </message>
    <message id="Haut">
        <source>Haut</source>
        <translation>Haut</translation>
    </message>
    <message id="Haut-centre">
        <source>Haut-centre</source>
        <translation>Haut-centre</translation>
    </message>
    <message id="Centre">
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message id="Centre-bas">
        <source>Centre-bas</source>
        <translation>Centre-bas</translation>
    </message>
    <message id="Bas">
        <source>Bas</source>
        <translation>Bas</translation>
    </message>
    <message id="Monter ↑">
        <source>Monter ↑</source>
        <translation>Monter ↑</translation>
    </message>
    <message id="Descendre ↓">
        <source>Descendre ↓</source>
        <translation>Descendre ↓</translation>
    </message>
    <message id="list.noSubtitles">
        <source>list.noSubtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message id="list.noSubtitlesHint">
        <source>list.noSubtitlesHint</source>
        <translation>Importez un fichier de sous-titres ou créez le premier sous-titre.</translation>
    </message>
    <message id="list.import">
        <source>list.import</source>
        <translation>Importer…</translation>
    </message>
    <message id="list.new">
        <source>list.new</source>
        <translation>Nouveau sous-titre</translation>
    </message>
    <message id="list.accessibleName">
        <source>list.accessibleName</source>
        <translation>Liste des sous-titres</translation>
    </message>
    <message id="undo.autoFix">
        <source>undo.autoFix</source>
        <translation>Correction automatique</translation>
    </message>
    <message id="notification.partialFix">
        <source>notification.partialFix</source>
        <translation>Correction partielle</translation>
    </message>
    <message id="notification.partialFix.message">
        <source>notification.partialFix.message</source>
        <translation>Certains problèmes demandent une reformulation : essayez la réécriture IA.</translation>
    </message>
    <message id="notification.aiFixSuggested">
        <source>notification.aiFixSuggested</source>
        <translation>Reformulation nécessaire</translation>
    </message>
    <message id="notification.aiFixSuggested.withKey">
        <source>notification.aiFixSuggested.withKey</source>
        <translation>Ce sous-titre doit être reformulé : essayez la réécriture IA.</translation>
    </message>
    <message id="notification.manualFixRequired">
        <source>notification.manualFixRequired</source>
        <translation>Correction manuelle nécessaire</translation>
    </message>
    <message id="%lld/%lld">
        <source>%lld/%lld</source>
        <translation>%lld/%lld</translation>
    </message>
</context>
</TS>
