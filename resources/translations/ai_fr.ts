<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ai.error.replyTooLarge">
        <source>ai.error.replyTooLarge</source>
        <translation>La réponse du service d’IA dépasse 8 Mio ; elle a été refusée.</translation>
    </message>
    <message id="ai.error.keyNeedsHttps">
        <source>ai.error.keyNeedsHttps</source>
        <translation>La clé d’API n’est envoyée qu’en https, ou en http à cet ordinateur. Corrigez l’adresse du fournisseur.</translation>
    </message>
    <message id="ai.error.noAPIKey">
        <source>ai.error.noAPIKey</source>
        <translation>Aucune clé d'API n'est enregistrée pour ce fournisseur.</translation>
    </message>
    <message id="ai.error.keyStoreUnavailable">
        <source>ai.error.keyStoreUnavailable</source>
        <translation>Le trousseau est verrouillé ou indisponible : la clé d'API n'a pas pu être lue.</translation>
    </message>
    <message id="ai.error.invalidKey">
        <source>ai.error.invalidKey</source>
        <translation>La clé d'API a été refusée.</translation>
    </message>
    <message id="ai.error.accessDenied">
        <source>ai.error.accessDenied</source>
        <translation>Accès refusé par le fournisseur.</translation>
    </message>
    <message id="ai.error.timeout">
        <source>ai.error.timeout</source>
        <translation>Le fournisseur n'a pas répondu à temps.</translation>
    </message>
    <message id="ai.error.quotaExceeded">
        <source>ai.error.quotaExceeded</source>
        <translation>Quota du fournisseur dépassé ; réessayez plus tard.</translation>
    </message>
    <message id="ai.error.badGateway">
        <source>ai.error.badGateway</source>
        <translation>Le fournisseur est momentanément injoignable.</translation>
    </message>
    <message id="ai.error.unavailable">
        <source>ai.error.unavailable</source>
        <translation>Le fournisseur est momentanément indisponible.</translation>
    </message>
    <message id="ai.error.server500">
        <source>ai.error.server500</source>
        <translation>Erreur interne du fournisseur ; réessayez plus tard.</translation>
    </message>
    <message id="ai.error.unexpectedReply">
        <source>ai.error.unexpectedReply</source>
        <translation>la réponse n’a pas le format attendu du service (vérifiez son adresse et son modèle).</translation>
    </message>
    <message id="ai.error.invalidURL %@">
        <source>ai.error.invalidURL %@</source>
        <translation>URL invalide : %@</translation>
    </message>
    <message id="ai.error.invalidHeader">
        <source>ai.error.invalidHeader</source>
        <translation>En-tête HTTP invalide</translation>
    </message>
    <message id="ai.error.unreadableBytes">
        <source>ai.error.unreadableBytes</source>
        <translation>Impossible de lire la réponse : ce n’est pas du texte UTF-8.</translation>
    </message>
    <message id="ai.error.noTextContent">
        <source>ai.error.noTextContent</source>
        <translation>La réponse ne contient pas de texte.</translation>
    </message>
    <message id="ai.error.generic %lld %@">
        <source>ai.error.generic %lld %@</source>
        <translation>Erreur du fournisseur (%1$lld) : %2$@</translation>
    </message>
    <message id="ai.error.decoding %@">
        <source>ai.error.decoding %@</source>
        <translation>Réponse illisible : %@</translation>
    </message>
    <message id="ai.error.network %@">
        <source>ai.error.network %@</source>
        <translation>Erreur réseau : %@</translation>
    </message>
    <message id="ai.batchProgress %lld %lld %lld %lld">
        <source>ai.batchProgress %lld %lld %lld %lld</source>
        <translation>Lot %1$lld sur %2$lld (sous-titres %3$lld à %4$lld)</translation>
    </message>
    <message id="ai.review.title">
        <source>ai.review.title</source>
        <translation>Révision IA</translation>
    </message>
    <message id="ai.review.rerun">
        <source>ai.review.rerun</source>
        <translation>Relancer la révision</translation>
    </message>
    <message id="common.close">
        <source>common.close</source>
        <translation>Fermer</translation>
    </message>
    <message id="ai.review.prevIssue">
        <source>ai.review.prevIssue</source>
        <translation>Problème précédent</translation>
    </message>
    <message id="ai.review.nextIssue">
        <source>ai.review.nextIssue</source>
        <translation>Problème suivant</translation>
    </message>
    <message id="ai.review.allDone %lld">
        <source>ai.review.allDone %lld</source>
        <translation>%lld traités</translation>
    </message>
    <message id="ai.review.analyzing">
        <source>ai.review.analyzing</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message id="ai.review.error">
        <source>ai.review.error</source>
        <translation>La révision a échoué</translation>
    </message>
    <message id="ai.review.noIssues">
        <source>ai.review.noIssues</source>
        <translation>Aucun problème détecté</translation>
    </message>
    <message id="ai.review.noIssuesDetail">
        <source>ai.review.noIssuesDetail</source>
        <translation>L’IA n’a rien relevé dans les sous-titres.</translation>
    </message>
    <message id="ai.review.analyzedOn ">
        <source>ai.review.analyzedOn </source>
        <translation>Analysé le %@</translation>
    </message>
    <message id="ai.review.footerHelp">
        <source>ai.review.footerHelp</source>
        <translation>Cliquez sur un problème pour aller au sous-titre ; ↑ ↓ pour passer d’un problème à l’autre.</translation>
    </message>
    <message id="ai.review.all">
        <source>ai.review.all</source>
        <translation>Tous</translation>
    </message>
    <message id="ai.review.filterChip %@ %lld">
        <source>ai.review.filterChip %@ %lld</source>
        <translation>%1$@ (%2$lld)</translation>
    </message>
    <message id="ai.review.applySuggestion">
        <source>ai.review.applySuggestion</source>
        <translation>Appliquer la suggestion</translation>
    </message>
    <message id="ai.review.reformulate">
        <source>ai.review.reformulate</source>
        <translation>Reformuler</translation>
    </message>
    <message id="ai.review.regenerate">
        <source>ai.review.regenerate</source>
        <translation>Générer une nouvelle suggestion</translation>
    </message>
    <message id="ai.review.markDone">
        <source>ai.review.markDone</source>
        <translation>Marquer comme traité</translation>
    </message>
    <message id="ai.review.markUndone">
        <source>ai.review.markUndone</source>
        <translation>Marquer comme non traité</translation>
    </message>
    <message id="ai.review.stale">
        <source>ai.review.stale</source>
        <translation>SOUS-TITRE SUPPRIMÉ</translation>
    </message>
    <message id="ai.review.reformulating">
        <source>ai.review.reformulating</source>
        <translation>Reformulation…</translation>
    </message>
    <message id="ai.suggestion.feedbackPlaceholder">
        <source>ai.suggestion.feedbackPlaceholder</source>
        <translation>Votre remarque (facultatif)</translation>
    </message>
    <message id="ai.suggestion.title">
        <source>ai.suggestion.title</source>
        <translation>Proposition de l’IA</translation>
    </message>
    <message id="ai.suggestion.original">
        <source>ai.suggestion.original</source>
        <translation>Original</translation>
    </message>
    <message id="ai.suggestion.proposal">
        <source>ai.suggestion.proposal</source>
        <translation>Proposition</translation>
    </message>
    <message id="ai.suggestion.ataaCompliant">
        <source>ai.suggestion.ataaCompliant</source>
        <translation>Conforme aux normes</translation>
    </message>
    <message id="ai.suggestion.regenerate">
        <source>ai.suggestion.regenerate</source>
        <translation>Demander une autre formulation</translation>
    </message>
    <message id="ai.suggestion.cancel">
        <source>ai.suggestion.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="ai.suggestion.reformulateButton">
        <source>ai.suggestion.reformulateButton</source>
        <translation>Reformuler</translation>
    </message>
    <message id="ai.suggestion.send">
        <source>ai.suggestion.send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="ai.rebalance.acceptAll %lld">
        <source>ai.rebalance.acceptAll %lld</source>
        <translation>Tout accepter (%lld)</translation>
    </message>
    <message id="common.accept">
        <source>common.accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="common.reject">
        <source>common.reject</source>
        <translation>Refuser</translation>
    </message>
    <message id="%lld / %lld">
        <source>%lld / %lld</source>
        <translation>%lld / %lld</translation>
    </message>
    <message id="ai.suggestion.reformulating">
        <source>ai.suggestion.reformulating</source>
        <translation>Reformulation…</translation>
    </message>
</context>
</TS>
