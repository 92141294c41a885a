<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Qada Counter</source>
        <translation>À propos de Qada Counter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.</source>
        <translation>Tout ce que vous enregistrez reste sur cet ordinateur, dans un seul fichier. Qada Counter n’envoie rien nulle part.</translation>
    </message>
    <message>
        <source>Data file: %1</source>
        <translation>Fichier de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>Le dossier n’a pas pu être ouvert ici. Son chemin est %1</translation>
    </message>
    <message>
        <source>Licence: proprietary. © Qada Counter Project, all rights reserved.</source>
        <translation>Licence&#xa0;: propriétaire. © Qada Counter Project, tous droits réservés.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AdvancedBaselineStep</name>
    <message>
        <source>From when to when were you inconsistent with prayers?</source>
        <translation>De quand à quand avez-vous été irrégulier dans vos prières&#x202f;?</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Du&#xa0;: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Au&#xa0;: %1</translation>
    </message>
    <message>
        <source>Period Summary:</source>
        <translation>Résumé de la période&#xa0;:</translation>
    </message>
    <message>
        <source>• Duration: %1 days (%2 years)</source>
        <translation>• Durée&#xa0;: %1 jours (%2 ans)</translation>
    </message>
    <message>
        <source>• Potential missed prayers: %1 (if completely inconsistent)</source>
        <translation>• Prières potentiellement manquées&#xa0;: %1 (en cas d’irrégularité totale)</translation>
    </message>
</context>
<context>
    <name>AdvancedConsistencyStep</name>
    <message>
        <source>On average per week, how many times did you still pray each prayer?</source>
        <translation>En moyenne, combien de fois par semaine accomplissiez-vous malgré tout chaque prière&#x202f;?</translation>
    </message>
    <message>
        <source>(0 = never, 7 = every day)</source>
        <translation>(0 = jamais, 7 = tous les jours)</translation>
    </message>
    <message>
        <source>%1/7 days per week</source>
        <translation>%1/7 jours par semaine</translation>
    </message>
    <message>
        <source>%1 days per week</source>
        <translation>%1 jours par semaine</translation>
    </message>
    <message>
        <source>Be honest with your estimates. Even partial consistency significantly reduces your qada count!</source>
        <translation>Soyez honnête dans vos estimations. Même une régularité partielle réduit nettement le nombre de prières à rattraper&#x202f;!</translation>
    </message>
</context>
<context>
    <name>AdvancedEstimatorWidget</name>
    <message>
        <source>Baseline Duration</source>
        <translation>Période de référence</translation>
    </message>
    <message>
        <source>Jumu&apos;ah Attendance</source>
        <translation>Prière du vendredi</translation>
    </message>
    <message>
        <source>Partial Consistency</source>
        <translation>Régularité partielle</translation>
    </message>
    <message>
        <source>Ramadan Exceptions</source>
        <translation>Exceptions du Ramadan</translation>
    </message>
    <message>
        <source>Review &amp; Calculate</source>
        <translation>Vérifier et calculer</translation>
    </message>
    <message>
        <source>Start date must be before end date</source>
        <translation>La date de début doit précéder la date de fin</translation>
    </message>
    <message>
        <source>End date must be after start date</source>
        <translation>La date de fin doit suivre la date de début</translation>
    </message>
    <message>
        <source>Advanced Estimator</source>
        <translation>Estimation avancée</translation>
    </message>
    <message>
        <source>Detailed 4-step calculation for accurate estimates</source>
        <translation>Calcul détaillé en 4 étapes pour une estimation précise</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>AdvancedJumuahStep</name>
    <message>
        <source>Did you usually attend Jumu&apos;ah (Friday prayers) during this period?</source>
        <translation>Assistiez-vous habituellement à la prière du vendredi (Joumou’a) pendant cette période&#x202f;?</translation>
    </message>
    <message>
        <source>Yes, I attended Jumu&apos;ah most weeks</source>
        <translation>Oui, j’assistais à la Joumou’a la plupart des semaines</translation>
    </message>
    <message>
        <source>This will reduce your Dhuhr qada count</source>
        <translation>Cela réduira votre nombre de Dhuhr à rattraper</translation>
    </message>
    <message>
        <source>No, I rarely/never attended Jumu&apos;ah</source>
        <translation>Non, j’assistais rarement ou jamais à la Joumou’a</translation>
    </message>
    <message>
        <source>Full Dhuhr count will be maintained</source>
        <translation>Le nombre de Dhuhr reste complet</translation>
    </message>
    <message>
        <source>Jumu&apos;ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won&apos;t count as missed.

Note: For estimation, we assume about 80% Friday attendance when you select Yes. You can always refine counts on the review screen.</source>
        <translation>Le vendredi, la Joumou’a remplace la prière de Dhuhr. Si vous y assistiez, ces Dhuhr ne comptent pas comme manquées.

Remarque&#xa0;: pour l’estimation, nous supposons une présence d’environ 80&#xa0;% le vendredi si vous choisissez Oui. Vous pourrez toujours ajuster les nombres sur l’écran de vérification.</translation>
    </message>
</context>
<context>
    <name>AdvancedRamadanStep</name>
    <message>
        <source>Consistent Ramadan Years</source>
        <translation>Ramadans accomplis régulièrement</translation>
    </message>
    <message>
        <source>Were you consistent during Ramadan in any of these years?</source>
        <translation>Avez-vous prié régulièrement pendant le Ramadan de l’une de ces années&#x202f;?</translation>
    </message>
    <message>
        <source>Great! Ramadan days in your period: %1. Prayers this takes off your total, beyond what your weekly answers already count: %2.</source>
        <translation>Très bien&#x202f;! Jours de ramadan dans votre période&#xa0;: %1. Prières que cela retire de votre total, en plus de ce que vos réponses hebdomadaires comptent déjà&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedReviewStep</name>
    <message>
        <source>Review Your Advanced Estimate</source>
        <translation>Vérifiez votre estimation avancée</translation>
    </message>
    <message>
        <source>Calculation Summary:</source>
        <translation>Résumé du calcul&#xa0;:</translation>
    </message>
    <message>
        <source>Period: %1 days (%2 years)</source>
        <translation>Période&#xa0;: %1 jours (%2 ans)</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: Yes</source>
        <translation>Prière du vendredi&#xa0;: oui</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: No</source>
        <translation>Prière du vendredi&#xa0;: non</translation>
    </message>
    <message>
        <source>Note: For estimation, we assume about 80% Friday attendance. You can refine counts below.</source>
        <translation>Remarque&#xa0;: pour l’estimation, nous supposons une présence d’environ 80&#xa0;% le vendredi. Vous pouvez ajuster les nombres ci-dessous.</translation>
    </message>
    <message>
        <source>Consistent Ramadan years: %1</source>
        <translation>Ramadans accomplis régulièrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Estimated Missed Prayers:</source>
        <translation>Prières manquées estimées&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>no count refined</source>
        <translation>aucun nombre ajusté</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 prière</numerusform>
            <numerusform>%1 prières</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional):</source>
        <translation>Rythme quotidien (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Daily pace</source>
        <translation>Rythme quotidien</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 prière/jour</numerusform>
            <numerusform>%1 prières/jour</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/jour</translation>
    </message>
    <message>
        <source>Estimated completion: %1 days (%2 months)</source>
        <translation>Fin estimée&#xa0;: %1 jours (%2 mois)</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>Back up…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Export history as CSV…</source>
        <translation>Exporter l’historique en CSV…</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>About Qada Counter</source>
        <translation>À propos de Qada Counter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
</context>
<context>
    <name>CalendarMath</name>
    <message>
        <source>%1, %2 %3</source>
        <comment>short weekday, short month, day</comment>
        <translation>%1 %3 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <comment>weekday, month, day, year</comment>
        <translation>%1 %3 %2 %4</translation>
    </message>
</context>
<context>
    <name>ClearAnalyticsDialog</name>
    <message>
        <source>Clear Analytics Data</source>
        <translation>Effacer les statistiques</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.</source>
        <translation>Voulez-vous vraiment effacer toutes les statistiques des prières&#x202f;? Vous pourrez annuler juste après, depuis le message qui s’affichera.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Erases every recorded completion</source>
        <translation>Efface toutes les prières rattrapées enregistrées</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DataFileBanner</name>
    <message>
        <source>Data file: %1</source>
        <translation>Fichier de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>Le dossier n’a pas pu être ouvert ici. Son chemin est %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the folder&apos;s path</source>
        <translation>Copie le chemin du dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Repartir de zéro</translation>
    </message>
    <message>
        <source>Started over. The unreadable file is kept as %1</source>
        <translation>Reparti de zéro. Le fichier illisible est conservé sous le nom %1</translation>
    </message>
</context>
<context>
    <name>DataFileStatus</name>
    <message>
        <source>Qada Counter has your data open in another window</source>
        <translation>Qada Counter a vos données ouvertes dans une autre fenêtre</translation>
    </message>
    <message>
        <source>your data folder could not be locked against a second window</source>
        <translation>votre dossier de données n’a pas pu être verrouillé contre une seconde fenêtre</translation>
    </message>
    <message>
        <source>your counts are still being read</source>
        <translation>vos compteurs sont encore en cours de lecture</translation>
    </message>
    <message>
        <source>your data file could not be read</source>
        <translation>votre fichier de données n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Qada Counter has your data open in another window that does not answer, so nothing you change here is saved. Close the other window, then press Try again.</source>
        <translation>Qada Counter a vos données ouvertes dans une autre fenêtre qui ne répond pas&#xa0;: rien de ce que vous modifiez ici n’est enregistré. Fermez l’autre fenêtre, puis appuyez sur Réessayer.</translation>
    </message>
    <message>
        <source>Your data folder could not be locked against a second Qada Counter window, so your data is shown but nothing you change is saved.</source>
        <translation>Votre dossier de données n’a pas pu être verrouillé contre une seconde fenêtre de Qada Counter&#xa0;: vos données sont affichées, mais rien de ce que vous modifiez n’est enregistré.</translation>
    </message>
    <message>
        <source>Please enter where to save the copy.</source>
        <translation>Veuillez indiquer où enregistrer la copie.</translation>
    </message>
    <message>
        <source>A copy was saved to %1</source>
        <translation>Une copie a été enregistrée dans %1</translation>
    </message>
    <message>
        <source>A file named %1 is already there. Replace it?</source>
        <translation>Un fichier nommé %1 s’y trouve déjà. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Selected date: %1</source>
        <translation>Date sélectionnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, back to the days</source>
        <translation>%1, retour aux jours</translation>
    </message>
    <message>
        <source>%1, choose the year</source>
        <translation>%1, choisir l’année</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Qada Counter</source>
        <translation>Qada Counter</translation>
    </message>
</context>
<context>
    <name>ManualEntryDialog</name>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Enter the number of days you want to set for all prayers.</source>
        <translation>Saisissez le nombre de jours à appliquer à toutes les prières.</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>Nombre de jours</translation>
    </message>
    <message>
        <source>This will set the same count for all 5 prayers</source>
        <translation>Le même nombre sera appliqué aux 5 prières</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>MonthlyAnalytics</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>MyAppState</name>
    <message>
        <source>%1 marked done ×%2</source>
        <translation>%1 marquée comme faite ×%2</translation>
    </message>
    <message>
        <source>%1 marked done</source>
        <translation>%1 marquée comme faite</translation>
    </message>
    <message>
        <source>All prayers set to %1</source>
        <translation>Toutes les prières fixées à %1</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <translation>%1 fixée à %2</translation>
    </message>
    <message>
        <source>Please enter where to save the backup.</source>
        <translation>Veuillez indiquer où enregistrer la sauvegarde.</translation>
    </message>
    <message>
        <source>Backed up to %1</source>
        <translation>Sauvegardé dans %1</translation>
    </message>
    <message>
        <source>Please enter which backup to restore.</source>
        <translation>Veuillez indiquer quelle sauvegarde restaurer.</translation>
    </message>
    <message>
        <source>This backup was saved on %1/%2/%3 at %4:%5. </source>
        <translation>Cette sauvegarde a été enregistrée le %1/%2/%3 à %4:%5. </translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message>
        <source>Please enter where to save the history.</source>
        <translation>Veuillez indiquer où enregistrer l’historique.</translation>
    </message>
    <message>
        <source>History exported to %1</source>
        <translation>Historique exporté vers %1</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>L’historique n’a pas pu être exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history was not exported: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>L’historique n’a pas été exporté&#xa0;: Qada Counter y garde ses propres fichiers. Veuillez choisir un autre emplacement.</translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message numerus="yes">
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation>
            <numerusform>Estimation appliquée&#x202f;! Total&#xa0;: %1 prière</numerusform>
            <numerusform>Estimation appliquée&#x202f;! Total&#xa0;: %1 prières</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Save the backup as</source>
        <translation>Enregistrer la sauvegarde sous</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file to keep somewhere safe or to take to another computer.</source>
        <translation>Tout ce que vous avez enregistré, dans un seul fichier à garder en lieu sûr ou à emporter sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Backup file</source>
        <translation>Fichier de sauvegarde</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).</source>
        <translation>Une sauvegarde que vous avez faite, ou l’une des copies que Qada Counter conserve automatiquement (les plus récentes sont ci-dessous).</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself.</source>
        <translation>Une sauvegarde que vous avez faite, ou l’une des copies que Qada Counter conserve automatiquement.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save the CSV file as</source>
        <translation>Enregistrer le fichier CSV sous</translation>
    </message>
    <message>
        <source>Every recorded day and each month&apos;s count per prayer, in a file a spreadsheet opens.</source>
        <translation>Chaque jour enregistré et le total mensuel par prière, dans un fichier lisible par un tableur.</translation>
    </message>
    <message>
        <source>Remaining Prayers</source>
        <translation>Prières restantes</translation>
    </message>
    <message>
        <source>Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.</source>
        <translation>Commencez par le Calculateur intelligent pour estimer vos prières manquées, ou indiquez-les avec la Saisie manuelle.</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Smart Calculator</source>
        <translation>Calculateur intelligent</translation>
    </message>
    <message>
        <source>View Analytics</source>
        <translation>Voir les statistiques</translation>
    </message>
    <message>
        <source>Loading your counts…</source>
        <translation>Chargement de vos compteurs…</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Menu de l’application</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>NamedScrollBar</name>
    <message>
        <source>Scroll position</source>
        <translation>Position de défilement</translation>
    </message>
</context>
<context>
    <name>OutlinedButton</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>PaceAnalyticsWidget</name>
    <message>
        <source>You&apos;re speeding up! (+%1 prayers/day)</source>
        <translation>Vous accélérez&#x202f;! (+%1 prières/jour)</translation>
    </message>
    <message>
        <source>You&apos;re slowing down (%1 prayers/day)</source>
        <translation>Vous ralentissez (%1 prières/jour)</translation>
    </message>
    <message>
        <source>Your pace is steady</source>
        <translation>Votre rythme est stable</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/jour</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/semaine</translation>
    </message>
    <message>
        <source>Goal Progress &amp; Pace Analysis</source>
        <translation>Progression et analyse du rythme</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Progression actuelle</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Rattrapées</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Total Goal</source>
        <translation>Objectif total</translation>
    </message>
    <message>
        <source>Pace Analysis</source>
        <translation>Analyse du rythme</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Completion Estimates</source>
        <translation>Estimations de fin</translation>
    </message>
    <message>
        <source>At last week&apos;s pace</source>
        <translation>Au rythme de la semaine dernière</translation>
    </message>
    <message>
        <source>At last month&apos;s pace</source>
        <translation>Au rythme du mois dernier</translation>
    </message>
    <message>
        <source>At current average pace</source>
        <translation>Au rythme moyen actuel</translation>
    </message>
    <message>
        <source>Start completing prayers to see completion estimates</source>
        <translation>Commencez à rattraper des prières pour voir les estimations de fin</translation>
    </message>
    <message>
        <source>Recommended Pace</source>
        <translation>Rythme recommandé</translation>
    </message>
    <message>
        <source>🎉 Congratulations! You&apos;ve reached your goal!</source>
        <translation>🎉 Félicitations&#x202f;! Vous avez atteint votre objectif&#x202f;!</translation>
    </message>
    <message>
        <source>To finish in 6 months</source>
        <translation>Pour finir en 6 mois</translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation>%1 prières/jour</translation>
    </message>
    <message>
        <source>To finish in 1 year</source>
        <translation>Pour finir en 1 an</translation>
    </message>
    <message>
        <source>Each pace counts only the days on which prayers were made up: %1 of the last 7 days, %2 of the last 30, %3 in all.</source>
        <translation>Chaque rythme ne compte que les jours où des prières ont été rattrapées&#xa0;: %1 des 7 derniers jours, %2 des 30 derniers, %3 en tout.</translation>
    </message>
    <message>
        <source>Counting every day, the rate kept is %1/day over the last 7 days, %2/day over the last 30 and %3/day since your first prayer made up.</source>
        <translation>En comptant chaque jour, le rythme tenu est de %1/jour sur les 7 derniers jours, %2/jour sur les 30 derniers et %3/jour depuis votre première prière rattrapée.</translation>
    </message>
    <message>
        <source>At the rate kept since you began</source>
        <translation>Au rythme tenu depuis vos débuts</translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Puts this file in the field</source>
        <translation>Place ce fichier dans le champ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlainIconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>Prayer</name>
    <message>
        <source>F</source>
        <comment>initial of Fajr</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>D</source>
        <comment>initial of Dhuhr</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Asr</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Maghrib</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>I</source>
        <comment>initial of Isha</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isha</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsDialog</name>
    <message>
        <source>Prayer Analytics</source>
        <translation>Statistiques des prières</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsService</name>
    <message>
        <source>Some of your history could not be read as it was stored and has been left out. The data file as it was is kept among the automatic copies as %1.</source>
        <translation>Une partie de votre historique n’a pas pu être lue telle qu’elle était enregistrée et a été laissée de côté. Le fichier de données tel qu’il était est conservé parmi les copies automatiques sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message>
        <source>Analytics data cleared</source>
        <translation>Statistiques effacées</translation>
    </message>
    <message>
        <source>Prayer Analytics</source>
        <translation>Statistiques des prières</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>%1, choose a month</source>
        <translation>%1, choisir un mois</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>no later month to show</source>
        <translation>aucun mois suivant à afficher</translation>
    </message>
    <message>
        <source>Total Prayers</source>
        <translation>Total des prières</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 prière</numerusform>
            <numerusform>%1 prières</numerusform>
        </translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Achèvement</translation>
    </message>
    <message>
        <source>Best Prayer</source>
        <translation>Meilleure prière</translation>
    </message>
    <message>
        <source>Individual Prayer Stats</source>
        <translation>Statistiques par prière</translation>
    </message>
    <message>
        <source>Clear Analytics Data</source>
        <translation>Effacer les statistiques</translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Edit %1 count</source>
        <translation>Modifier le compteur %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Select %1, %2 left</source>
        <translation>Cocher %1, reste %2</translation>
    </message>
    <message>
        <source>%1 done, %2 left</source>
        <translation>%1&#xa0;: fait, reste %2</translation>
    </message>
    <message>
        <source>no %1 prayers left</source>
        <translation>plus aucune prière %1 à rattraper</translation>
    </message>
    <message>
        <source>Select %1, count unknown</source>
        <translation>Cocher %1, nombre inconnu</translation>
    </message>
</context>
<context>
    <name>PrayerCountDialog</name>
    <message>
        <source>Edit %1 count</source>
        <translation>Modifier le compteur %1</translation>
    </message>
    <message>
        <source>Enter the number of %1 prayers you still have to make up.</source>
        <translation>Saisissez le nombre de prières %1 qu’il vous reste à rattraper.</translation>
    </message>
    <message>
        <source>Number of prayers</source>
        <translation>Nombre de prières</translation>
    </message>
    <message>
        <source>This will set the count for %1 only</source>
        <translation>Le nombre ne sera appliqué qu’à %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message numerus="yes">
        <source>%1: %2 prayers</source>
        <translation>
            <numerusform>%1&#xa0;: %2 prière</numerusform>
            <numerusform>%1&#xa0;: %2 prières</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerStatRow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>QadaCalculatorDialog</name>
    <message>
        <source>Qada Prayer Calculator</source>
        <translation>Calcul des prières à rattraper</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Way of estimating</source>
        <translation>Méthode d’estimation</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message>
        <source>Your Qada Estimate</source>
        <translation>Votre estimation du rattrapage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Estimate details</source>
        <translation>Détails de l’estimation</translation>
    </message>
    <message>
        <source>Total Missed Prayers</source>
        <translation>Total des prières manquées</translation>
    </message>
    <message>
        <source>Breakdown by Prayer</source>
        <translation>Détail par prière</translation>
    </message>
    <message>
        <source>Completion Estimate</source>
        <translation>Estimation de fin</translation>
    </message>
    <message numerus="yes">
        <source>Daily pace: %1 prayers</source>
        <translation>
            <numerusform>Rythme quotidien&#xa0;: %1 prière</numerusform>
            <numerusform>Rythme quotidien&#xa0;: %1 prières</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated days: %1</source>
        <translation>Nombre de jours estimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Target date: %1</source>
        <translation>Date visée&#xa0;: %1</translation>
    </message>
    <message>
        <source>💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!</source>
        <translation>💡 Rappel&#xa0;: ceci n’est qu’une estimation. Ajustez votre rythme au besoin et restez régulier&#x202f;!</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>Méthode de calcul</translation>
    </message>
    <message>
        <source>Quick Start (Simple estimation)</source>
        <translation>Démarrage rapide (estimation simple)</translation>
    </message>
    <message>
        <source>Advanced Estimator (Detailed calculation)</source>
        <translation>Estimation avancée (calcul détaillé)</translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation>Calculé le&#xa0;: %1</translation>
    </message>
    <message>
        <source>Use This Estimate</source>
        <translation>Utiliser cette estimation</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message>
        <source>Please enter a valid number of days</source>
        <translation>Veuillez saisir un nombre de jours valide</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Simple &amp; fast estimation for getting started</source>
        <translation>Estimation simple et rapide pour commencer</translation>
    </message>
    <message>
        <source>Period of Inconsistency</source>
        <translation>Période d’irrégularité</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Saisir un nombre</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message numerus="yes">
        <source>≈ %1 days total</source>
        <translation>
            <numerusform>≈ %1 jour au total</numerusform>
            <numerusform>≈ %1 jours au total</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional)</source>
        <translation>Rythme quotidien (facultatif)</translation>
    </message>
    <message>
        <source>Prayers per day</source>
        <translation>Prières par jour</translation>
    </message>
    <message>
        <source>How many qada prayers daily?</source>
        <translation>Combien de prières à rattraper par jour&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 prière/jour</numerusform>
            <numerusform>%1 prières/jour</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick Estimate Preview</source>
        <translation>Aperçu de l’estimation rapide</translation>
    </message>
    <message>
        <source>Total missed prayers: %1</source>
        <translation>Total des prières manquées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Each prayer type: %1</source>
        <translation>Par prière&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated completion: %1 days</source>
        <translation>
            <numerusform>Fin estimée&#xa0;: %1 jour</numerusform>
            <numerusform>Fin estimée&#xa0;: %1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>💡 You can refine individual counts after calculation</source>
        <translation>💡 Vous pourrez ajuster chaque compteur après le calcul</translation>
    </message>
    <message>
        <source>Calculate Quick Estimate</source>
        <translation>Calculer l’estimation rapide</translation>
    </message>
    <message>
        <source>Unavailable until a number is entered</source>
        <translation>Indisponible tant qu’aucun nombre n’est saisi</translation>
    </message>
</context>
<context>
    <name>QuitQuestionDialog</name>
    <message>
        <source>Your changes are not saved</source>
        <translation>Vos modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>Save the copy as</source>
        <translation>Enregistrer la copie sous</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file</source>
        <translation>Tout ce que vous avez enregistré, dans un seul fichier</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Writes your changes again, and closes once they are saved</source>
        <translation>Réécrit vos modifications, puis ferme une fois qu’elles sont enregistrées</translation>
    </message>
    <message>
        <source>Save a copy elsewhere…</source>
        <translation>Enregistrer une copie ailleurs…</translation>
    </message>
    <message>
        <source>Saves everything you have recorded to a file you choose</source>
        <translation>Enregistre tout ce que vous avez noté dans un fichier de votre choix</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save copy</source>
        <translation>Enregistrer la copie</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>ReviewCountRow</name>
    <message>
        <source>Decrease %1 count</source>
        <translation>Diminuer le compteur %1</translation>
    </message>
    <message>
        <source>the count is 0</source>
        <translation>le compteur est à 0</translation>
    </message>
    <message>
        <source>%1 count</source>
        <translation>Compteur %1</translation>
    </message>
    <message>
        <source>refined by hand</source>
        <translation>ajusté à la main</translation>
    </message>
    <message>
        <source>Increase %1 count</source>
        <translation>Augmenter le compteur %1</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>The count of %1 in the file is not a whole number from 0 to %2.</source>
        <translation>Le compteur %1 du fichier n’est pas un nombre entier compris entre 0 et %2.</translation>
    </message>
    <message>
        <source>The number of days in the file is not a whole number from 0 to %1.</source>
        <translation>Le nombre de jours du fichier n’est pas un nombre entier compris entre 0 et %1.</translation>
    </message>
    <message>
        <source>The history of %1 in the file cannot be read.</source>
        <translation>L’historique de la prière %1 dans le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The daily history in the file cannot be read.</source>
        <translation>L’historique quotidien dans le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>no history</source>
        <translation>un historique vide</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days of history</source>
        <translation>
            <numerusform>%Ln jour d’historique</numerusform>
            <numerusform>%Ln jours d’historique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months of history</source>
        <translation>
            <numerusform>%Ln mois d’historique</numerusform>
            <numerusform>%Ln mois d’historique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years of history</source>
        <translation>
            <numerusform>%Ln an d’historique</numerusform>
            <numerusform>%Ln ans d’historique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prayers left</source>
        <translation>
            <numerusform>%Ln prière restante</numerusform>
            <numerusform>%Ln prières restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace %1 and %2 with %3 and %4?</source>
        <translation>Remplacer %1 et %2 par %3 et %4&#x202f;?</translation>
    </message>
    <message>
        <source>there is no folder to keep the data file in.</source>
        <translation>il n’y a aucun dossier où conserver le fichier de données.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>the data folder does not allow writing.</source>
        <translation>le dossier de données n’autorise pas l’écriture.</translation>
    </message>
    <message>
        <source>a folder is in the place of the data file.</source>
        <translation>un dossier se trouve à la place du fichier de données.</translation>
    </message>
    <message>
        <source>the data file does not allow changes.</source>
        <translation>le fichier de données n’autorise pas les modifications.</translation>
    </message>
    <message>
        <source>the data file %1 does not allow changes.</source>
        <translation>le fichier de données %1 n’autorise pas les modifications.</translation>
    </message>
    <message>
        <source>the data file could not be written.</source>
        <translation>le fichier de données n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>the data file could not be written (%1).</source>
        <translation>le fichier de données n’a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is nested too deeply), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu (son contenu est imbriqué trop profondément)&#xa0;: rien de ce que vous modifiez n’est enregistré. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>Your data file could not be read (a folder is in its place), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu (un dossier se trouve à sa place)&#xa0;: rien de ce que vous modifiez n’est enregistré. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>Your data file could not be read (reading it is not allowed), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu (sa lecture n’est pas autorisée)&#xa0;: rien de ce que vous modifiez n’est enregistré. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is too large), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu (il est trop volumineux)&#xa0;: rien de ce que vous modifiez n’est enregistré. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is a link to a file that does not exist), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu (c’est un lien vers un fichier qui n’existe pas)&#xa0;: rien de ce que vous modifiez n’est enregistré. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>Your data file could not be read, so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu&#xa0;: rien de ce que vous modifiez n’est enregistré. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>Changes since %1 are not saved: %2</source>
        <translation>Les modifications faites depuis %1 ne sont pas enregistrées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Changes are not saved: %1</source>
        <translation>Les modifications ne sont pas enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved yet: the disk has not finished writing them.</source>
        <translation>Vos modifications faites depuis %1 ne sont pas encore enregistrées&#xa0;: le disque n’a pas fini de les écrire.</translation>
    </message>
    <message>
        <source>Your latest changes are not saved yet: the disk has not finished writing them.</source>
        <translation>Vos dernières modifications ne sont pas encore enregistrées&#xa0;: le disque n’a pas fini de les écrire.</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved: %2</source>
        <translation>Vos modifications faites depuis %1 ne sont pas enregistrées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your latest changes are not saved: %1</source>
        <translation>Vos dernières modifications ne sont pas enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is full.</source>
        <translation>La sauvegarde n’a pas pu être enregistrée&#xa0;: ce disque est plein.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is full.</source>
        <translation>La copie n’a pas pu être enregistrée&#xa0;: ce disque est plein.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is read-only.</source>
        <translation>La sauvegarde n’a pas pu être enregistrée&#xa0;: ce disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is read-only.</source>
        <translation>La copie n’a pas pu être enregistrée&#xa0;: ce disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that folder does not allow writing.</source>
        <translation>La sauvegarde n’a pas pu être enregistrée&#xa0;: ce dossier n’autorise pas l’écriture.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that folder does not allow writing.</source>
        <translation>La copie n’a pas pu être enregistrée&#xa0;: ce dossier n’autorise pas l’écriture.</translation>
    </message>
    <message>
        <source>The backup could not be saved: a folder has that name.</source>
        <translation>La sauvegarde n’a pas pu être enregistrée&#xa0;: un dossier porte ce nom.</translation>
    </message>
    <message>
        <source>The copy could not be saved: a folder has that name.</source>
        <translation>La copie n’a pas pu être enregistrée&#xa0;: un dossier porte ce nom.</translation>
    </message>
    <message>
        <source>The backup could not be saved.</source>
        <translation>La sauvegarde n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>La copie n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The backup could not be saved (%1).</source>
        <translation>La sauvegarde n’a pas pu être enregistrée (%1).</translation>
    </message>
    <message>
        <source>The copy could not be saved (%1).</source>
        <translation>La copie n’a pas pu être enregistrée (%1).</translation>
    </message>
    <message>
        <source>Your last changes before Qada Counter closed could not be saved.</source>
        <translation>Vos dernières modifications avant la fermeture de Qada Counter n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Your changes since %1 on %2 could not be saved before Qada Counter closed.</source>
        <translation>Vos modifications faites depuis le %2 à %1 n’ont pas pu être enregistrées avant la fermeture de Qada Counter.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>The file is too large to be a Qada Counter backup.</source>
        <translation>Le fichier est trop volumineux pour être une sauvegarde de Qada Counter.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Ceci est un dossier, pas un fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Vous n’avez pas l’autorisation de lire ce fichier.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is nested too deeply to be a Qada Counter backup.</source>
        <translation>Le contenu du fichier est imbriqué trop profondément pour être une sauvegarde de Qada Counter.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it is not JSON.</source>
        <translation>Le fichier n’est pas une sauvegarde de Qada Counter&#xa0;: ce n’est pas du JSON.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it does not hold a set of named values.</source>
        <translation>Le fichier n’est pas une sauvegarde de Qada Counter&#xa0;: il ne contient pas un ensemble de valeurs nommées.</translation>
    </message>
    <message>
        <source>The file holds no Qada Counter data.</source>
        <translation>Le fichier ne contient aucune donnée de Qada Counter.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is not a file but a pipe, a socket or a device), so nothing you change is being saved. It is left as it is.</source>
        <translation>Votre fichier de données n’a pas pu être lu (ce n’est pas un fichier mais un tube, un socket ou un périphérique)&#xa0;: rien de ce que vous modifiez n’est enregistré. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Your data file could not be read: %1 Nothing you change is being saved, and the file is kept as it was.</source>
        <translation>Votre fichier de données n’a pas pu être lu&#xa0;: %1 Rien de ce que vous modifiez n’est enregistré, et le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>The backup was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>La sauvegarde n’a pas été enregistrée&#xa0;: Qada Counter y garde ses propres fichiers. Veuillez choisir un autre emplacement.</translation>
    </message>
    <message>
        <source>The copy was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>La copie n’a pas été enregistrée&#xa0;: Qada Counter y garde ses propres fichiers. Veuillez choisir un autre emplacement.</translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a socket or a device: it cannot be a backup.</source>
        <translation>Ce n’est pas un fichier mais un tube, un socket ou un périphérique&#xa0;: ce ne peut pas être une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>SnackbarHost</name>
    <message>
        <source>Ctrl+Z undoes it; F6 reaches the Undo button</source>
        <translation>Ctrl+Z l’annule&#x202f;; F6 mène au bouton Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Takes back: %1</source>
        <translation>Annule&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartOverDialog</name>
    <message>
        <source>Start over?</source>
        <translation>Repartir de zéro&#x202f;?</translation>
    </message>
    <message>
        <source>The counts and the history begin again from nothing. The file that could not be read is not deleted: it stays in the same folder, renamed to %1.</source>
        <translation>Les compteurs et l’historique repartent de zéro. Le fichier qui n’a pas pu être lu n’est pas supprimé&#xa0;: il reste dans le même dossier, renommé en %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keeps the unreadable file under a new name and begins an empty one</source>
        <translation>Conserve le fichier illisible sous un nouveau nom et en commence un vide</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Repartir de zéro</translation>
    </message>
</context>
<context>
    <name>TextButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
</TS>
