<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Qada Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: proprietary. © Qada Counter Project, all rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedBaselineStep</name>
    <message>
        <source>From when to when were you inconsistent with prayers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Duration: %1 days (%2 years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Potential missed prayers: %1 (if completely inconsistent)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedConsistencyStep</name>
    <message>
        <source>On average per week, how many times did you still pray each prayer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0 = never, 7 = every day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/7 days per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be honest with your estimates. Even partial consistency significantly reduces your qada count!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedEstimatorWidget</name>
    <message>
        <source>Baseline Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumu&apos;ah Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial Consistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramadan Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review &amp; Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date must be before end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date must be after start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Estimator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed 4-step calculation for accurate estimates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedJumuahStep</name>
    <message>
        <source>Did you usually attend Jumu&apos;ah (Friday prayers) during this period?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I attended Jumu&apos;ah most weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reduce your Dhuhr qada count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, I rarely/never attended Jumu&apos;ah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Dhuhr count will be maintained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumu&apos;ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won&apos;t count as missed.

Note: For estimation, we assume about 80% Friday attendance when you select Yes. You can always refine counts on the review screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedRamadanStep</name>
    <message>
        <source>Consistent Ramadan Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Were you consistent during Ramadan in any of these years?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great! This will subtract 30 days × 5 prayers (%1 prayers) from your total.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedReviewStep</name>
    <message>
        <source>Review Your Advanced Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period: %1 days (%2 years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: For estimation, we assume about 80% Friday attendance. You can refine counts below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistent Ramadan years: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Missed Prayers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no count refined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Pace (Optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated completion: %1 days (%2 months)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>Back up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qada Counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearAnalyticsDialog</name>
    <message>
        <source>Clear Analytics Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erases every recorded completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFileBanner</name>
    <message>
        <source>Data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the folder&apos;s path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started over. The unreadable file is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, back to the days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, choose the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Qada Counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualEntryDialog</name>
    <message>
        <source>Manual Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of days you want to set for all prayers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will set the same count for all 5 prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message>
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the backup as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file to keep somewhere safe or to take to another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the CSV file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every recorded day and each month&apos;s count per prayer, in a file a spreadsheet opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading your counts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamedScrollBar</name>
    <message>
        <source>Scroll position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutlinedButton</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaceAnalyticsWidget</name>
    <message>
        <source>You&apos;re speeding up! (+%1 prayers/day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re slowing down (%1 prayers/day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pace is steady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal Progress &amp; Pace Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pace Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion Estimates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At last week&apos;s pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At last month&apos;s pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At current average pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start completing prayers to see completion estimates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🎉 Congratulations! You&apos;ve reached your goal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To finish in 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To finish in 1 year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts this file in the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainIconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsDialog</name>
    <message>
        <source>Prayer Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message>
        <source>Analytics data cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, choose a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no later month to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Prayer Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Analytics Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Edit %1 count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1, %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 done, %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 prayers left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerCountDialog</name>
    <message>
        <source>Edit %1 count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of %1 prayers you still have to make up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will set the count for %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message>
        <source>%1: %2 prayers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QadaCalculatorDialog</name>
    <message>
        <source>Qada Prayer Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way of estimating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message>
        <source>Your Qada Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Missed Prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakdown by Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily pace: %1 prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated days: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start (Simple estimation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Estimator (Detailed calculation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message>
        <source>Please enter a valid number of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple &amp; fast estimation for getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period of Inconsistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ %1 days total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Pace (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayers per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many qada prayers daily?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Estimate Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total missed prayers: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each prayer type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated completion: %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💡 You can refine individual counts after calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Quick Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable until a number is entered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitQuestionDialog</name>
    <message>
        <source>Your changes are not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the copy as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes your changes again, and closes once they are saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy elsewhere…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves everything you have recorded to a file you choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewCountRow</name>
    <message>
        <source>Decrease %1 count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refined by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase %1 count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnackbarHost</name>
    <message>
        <source>Ctrl+Z undoes it; F6 reaches the Undo button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes back: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartOverDialog</name>
    <message>
        <source>Start over?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counts and the history begin again from nothing. The file that could not be read is not deleted: it stays in the same folder, renamed to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the unreadable file under a new name and begins an empty one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
