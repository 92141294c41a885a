<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Qada Counter</source>
        <translation>حول Qada Counter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.</source>
        <translation>كل ما تسجّله يبقى على هذا الحاسوب، في ملف واحد. لا يرسل Qada Counter أي شيء إلى أي مكان.</translation>
    </message>
    <message>
        <source>Data file: %1</source>
        <translation>ملف البيانات: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>تعذّر فتح المجلد هنا. مساره هو %1</translation>
    </message>
    <message>
        <source>Licence: proprietary. © Qada Counter Project, all rights reserved.</source>
        <translation>الترخيص: مملوك. © مشروع Qada Counter، جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>AdvancedBaselineStep</name>
    <message>
        <source>From when to when were you inconsistent with prayers?</source>
        <translation>من متى إلى متى كنت غير منتظم في الصلاة؟</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>من: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>إلى: %1</translation>
    </message>
    <message>
        <source>Period Summary:</source>
        <translation>ملخص الفترة:</translation>
    </message>
    <message>
        <source>• Duration: %1 days (%2 years)</source>
        <translation>• المدة: %1 يوم (%2 سنة)</translation>
    </message>
    <message>
        <source>• Potential missed prayers: %1 (if completely inconsistent)</source>
        <translation>• الصلوات الفائتة المحتملة: %1 (في حال عدم الانتظام التام)</translation>
    </message>
</context>
<context>
    <name>AdvancedConsistencyStep</name>
    <message>
        <source>On average per week, how many times did you still pray each prayer?</source>
        <translation>في المتوسط، كم مرة في الأسبوع كنت تؤدي كل صلاة رغم ذلك؟</translation>
    </message>
    <message>
        <source>(0 = never, 7 = every day)</source>
        <translation>(0 = أبدًا، 7 = كل يوم)</translation>
    </message>
    <message>
        <source>%1/7 days per week</source>
        <translation>%1/7 أيام في الأسبوع</translation>
    </message>
    <message>
        <source>%1 days per week</source>
        <translation>%1 أيام في الأسبوع</translation>
    </message>
    <message>
        <source>Be honest with your estimates. Even partial consistency significantly reduces your qada count!</source>
        <translation>كن صادقًا في تقديراتك. فحتى الانتظام الجزئي يقلّل عدد صلوات القضاء بشكل كبير!</translation>
    </message>
</context>
<context>
    <name>AdvancedEstimatorWidget</name>
    <message>
        <source>Baseline Duration</source>
        <translation>الفترة الأساسية</translation>
    </message>
    <message>
        <source>Jumu&apos;ah Attendance</source>
        <translation>حضور الجمعة</translation>
    </message>
    <message>
        <source>Partial Consistency</source>
        <translation>الانتظام الجزئي</translation>
    </message>
    <message>
        <source>Ramadan Exceptions</source>
        <translation>استثناءات رمضان</translation>
    </message>
    <message>
        <source>Review &amp; Calculate</source>
        <translation>المراجعة والحساب</translation>
    </message>
    <message>
        <source>Start date must be before end date</source>
        <translation>يجب أن يكون تاريخ البداية قبل تاريخ النهاية</translation>
    </message>
    <message>
        <source>End date must be after start date</source>
        <translation>يجب أن يكون تاريخ النهاية بعد تاريخ البداية</translation>
    </message>
    <message>
        <source>Advanced Estimator</source>
        <translation>التقدير المتقدم</translation>
    </message>
    <message>
        <source>Detailed 4-step calculation for accurate estimates</source>
        <translation>حساب مفصّل من 4 خطوات لتقديرات دقيقة</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>الخطوة %1 من %2: %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>الخطوة التالية</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
</context>
<context>
    <name>AdvancedJumuahStep</name>
    <message>
        <source>Did you usually attend Jumu&apos;ah (Friday prayers) during this period?</source>
        <translation>هل كنت تحضر صلاة الجمعة عادةً خلال هذه الفترة؟</translation>
    </message>
    <message>
        <source>Yes, I attended Jumu&apos;ah most weeks</source>
        <translation>نعم، كنت أحضر الجمعة في معظم الأسابيع</translation>
    </message>
    <message>
        <source>This will reduce your Dhuhr qada count</source>
        <translation>سيقلّل هذا عدد صلوات الظهر التي عليك قضاؤها</translation>
    </message>
    <message>
        <source>No, I rarely/never attended Jumu&apos;ah</source>
        <translation>لا، نادرًا ما حضرت الجمعة أو لم أحضرها أبدًا</translation>
    </message>
    <message>
        <source>Full Dhuhr count will be maintained</source>
        <translation>سيبقى عدد صلوات الظهر كاملًا</translation>
    </message>
    <message>
        <source>Jumu&apos;ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won&apos;t count as missed.

Note: For estimation, we assume about 80% Friday attendance when you select Yes. You can always refine counts on the review screen.</source>
        <translation>تحلّ صلاة الجمعة محلّ صلاة الظهر يوم الجمعة. فإن كنت تحضرها، فلن تُحسب صلوات الظهر تلك فائتة.

ملاحظة: لأغراض التقدير، نفترض حضور الجمعة بنسبة 80% تقريبًا عند اختيارك «نعم». ويمكنك دائمًا تعديل الأعداد في شاشة المراجعة.</translation>
    </message>
</context>
<context>
    <name>AdvancedRamadanStep</name>
    <message>
        <source>Consistent Ramadan Years</source>
        <translation>سنوات الانتظام في رمضان</translation>
    </message>
    <message>
        <source>Were you consistent during Ramadan in any of these years?</source>
        <translation>هل كنت منتظمًا في الصلاة خلال رمضان في أيٍّ من هذه السنوات؟</translation>
    </message>
    <message>
        <source>Great! Ramadan days in your period: %1. Prayers this takes off your total, beyond what your weekly answers already count: %2.</source>
        <translation>رائع! أيام رمضان ضمن فترتك: %1. الصلوات التي يطرحها هذا من مجموعك، زيادةً على ما تحسبه إجاباتك الأسبوعية: %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedReviewStep</name>
    <message>
        <source>Review Your Advanced Estimate</source>
        <translation>راجع تقديرك المتقدم</translation>
    </message>
    <message>
        <source>Calculation Summary:</source>
        <translation>ملخص الحساب:</translation>
    </message>
    <message>
        <source>Period: %1 days (%2 years)</source>
        <translation>الفترة: %1 يوم (%2 سنة)</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: Yes</source>
        <translation>حضور الجمعة: نعم</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: No</source>
        <translation>حضور الجمعة: لا</translation>
    </message>
    <message>
        <source>Note: For estimation, we assume about 80% Friday attendance. You can refine counts below.</source>
        <translation>ملاحظة: لأغراض التقدير، نفترض حضور الجمعة بنسبة 80% تقريبًا. يمكنك تعديل الأعداد أدناه.</translation>
    </message>
    <message>
        <source>Consistent Ramadan years: %1</source>
        <translation>سنوات الانتظام في رمضان: %1</translation>
    </message>
    <message>
        <source>Estimated Missed Prayers:</source>
        <translation>الصلوات الفائتة المقدّرة:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>no count refined</source>
        <translation>لم يُعدَّل أي عدد</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>المجموع:</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 صلاة</numerusform>
            <numerusform>صلاة واحدة</numerusform>
            <numerusform>صلاتان</numerusform>
            <numerusform>%1 صلوات</numerusform>
            <numerusform>%1 صلاة</numerusform>
            <numerusform>%1 صلاة</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional):</source>
        <translation>المعدل اليومي (اختياري):</translation>
    </message>
    <message>
        <source>Daily pace</source>
        <translation>المعدل اليومي</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 صلاة/يوم</numerusform>
            <numerusform>صلاة واحدة/يوم</numerusform>
            <numerusform>صلاتان/يوم</numerusform>
            <numerusform>%1 صلوات/يوم</numerusform>
            <numerusform>%1 صلاة/يوم</numerusform>
            <numerusform>%1 صلاة/يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/يوم</translation>
    </message>
    <message>
        <source>Estimated completion: %1 days (%2 months)</source>
        <translation>الإنجاز المتوقع خلال: %1 يوم (%2 شهر)</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>Back up…</source>
        <translation>نسخ احتياطي…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>استعادة…</translation>
    </message>
    <message>
        <source>Export history as CSV…</source>
        <translation>تصدير السجل بصيغة CSV…</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>About Qada Counter</source>
        <translation>حول Qada Counter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>الأرقام</translation>
    </message>
</context>
<context>
    <name>CalendarMath</name>
    <message>
        <source>%1, %2 %3</source>
        <comment>short weekday, short month, day</comment>
        <translation>%1، %3 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <comment>weekday, month, day, year</comment>
        <translation>%1، %3 %2 %4</translation>
    </message>
</context>
<context>
    <name>ClearAnalyticsDialog</name>
    <message>
        <source>Clear Analytics Data</source>
        <translation>مسح بيانات الإحصاءات</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.</source>
        <translation>هل أنت متأكد من أنك تريد مسح جميع بيانات إحصاءات الصلوات؟ يمكنك التراجع عن ذلك مباشرةً بعدها، من الرسالة التي ستظهر.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Erases every recorded completion</source>
        <translation>يمحو كل صلاة قضاء مسجَّل أداؤها</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>DataFileBanner</name>
    <message>
        <source>Data file: %1</source>
        <translation>ملف البيانات: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>تعذّر فتح المجلد هنا. مساره هو %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copies the folder&apos;s path</source>
        <translation>ينسخ مسار المجلد</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>Started over. The unreadable file is kept as %1</source>
        <translation>تم البدء من جديد. احتُفظ بالملف غير المقروء باسم %1</translation>
    </message>
</context>
<context>
    <name>DataFileStatus</name>
    <message>
        <source>Qada Counter has your data open in another window</source>
        <translation>يفتح Qada Counter بياناتك في نافذة أخرى</translation>
    </message>
    <message>
        <source>your data folder could not be locked against a second window</source>
        <translation>تعذّر قفل مجلد بياناتك أمام نافذة ثانية</translation>
    </message>
    <message>
        <source>your counts are still being read</source>
        <translation>لا تزال أعدادك قيد القراءة</translation>
    </message>
    <message>
        <source>your data file could not be read</source>
        <translation>تعذّرت قراءة ملف بياناتك</translation>
    </message>
    <message>
        <source>Qada Counter has your data open in another window that does not answer, so nothing you change here is saved. Close the other window, then press Try again.</source>
        <translation>يفتح Qada Counter بياناتك في نافذة أخرى لا تستجيب، لذا لا يُحفظ أي شيء تغيّره هنا. أغلق النافذة الأخرى، ثم اضغط «إعادة المحاولة».</translation>
    </message>
    <message>
        <source>Your data folder could not be locked against a second Qada Counter window, so your data is shown but nothing you change is saved.</source>
        <translation>تعذّر قفل مجلد بياناتك أمام نافذة ثانية من Qada Counter، لذا تُعرض بياناتك لكن لا يُحفظ أي شيء تغيّره.</translation>
    </message>
    <message>
        <source>Please enter where to save the copy.</source>
        <translation>يرجى إدخال مكان حفظ النسخة.</translation>
    </message>
    <message>
        <source>A copy was saved to %1</source>
        <translation>حُفظت نسخة في %1</translation>
    </message>
    <message>
        <source>A file named %1 is already there. Replace it?</source>
        <translation>يوجد هناك ملف باسم %1. أتريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>اختر التاريخ</translation>
    </message>
    <message>
        <source>Selected date: %1</source>
        <translation>التاريخ المحدد: %1</translation>
    </message>
    <message>
        <source>%1, back to the days</source>
        <translation>%1، العودة إلى الأيام</translation>
    </message>
    <message>
        <source>%1, choose the year</source>
        <translation>%1، اختر السنة</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>غير متاح: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>غير متاح: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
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
        <translation>إدخال يدوي</translation>
    </message>
    <message>
        <source>Enter the number of days you want to set for all prayers.</source>
        <translation>أدخل عدد الأيام الذي تريد تعيينه لجميع الصلوات.</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>عدد الأيام</translation>
    </message>
    <message>
        <source>This will set the same count for all 5 prayers</source>
        <translation>سيعيّن هذا العدد نفسه للصلوات الخمس كلها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
</context>
<context>
    <name>MonthlyAnalytics</name>
    <message>
        <source>None</source>
        <translation>لا يوجد</translation>
    </message>
</context>
<context>
    <name>MyAppState</name>
    <message>
        <source>%1 marked done ×%2</source>
        <translation>تم تسجيل قضاء %1 ×%2</translation>
    </message>
    <message>
        <source>%1 marked done</source>
        <translation>تم تسجيل قضاء %1</translation>
    </message>
    <message>
        <source>All prayers set to %1</source>
        <translation>ضُبطت كل الصلوات على %1</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <translation>ضُبط %1 على %2</translation>
    </message>
    <message>
        <source>Please enter where to save the backup.</source>
        <translation>يرجى إدخال مكان حفظ النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Backed up to %1</source>
        <translation>حُفظت النسخة الاحتياطية في %1</translation>
    </message>
    <message>
        <source>Please enter which backup to restore.</source>
        <translation>يرجى إدخال النسخة الاحتياطية المراد استعادتها.</translation>
    </message>
    <message>
        <source>This backup was saved on %1/%2/%3 at %4:%5. </source>
        <translation>حُفظت هذه النسخة الاحتياطية في %1/%2/%3 الساعة %4:%5. </translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>استُعيدت النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Please enter where to save the history.</source>
        <translation>يرجى إدخال مكان حفظ السجل.</translation>
    </message>
    <message>
        <source>History exported to %1</source>
        <translation>صُدِّر السجل إلى %1</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>تعذّر تصدير السجل: %1</translation>
    </message>
    <message>
        <source>The history was not exported: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>لم يُصدَّر السجل: يحتفظ Qada Counter بملفاته الخاصة هناك. يُرجى اختيار مكان آخر.</translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message numerus="yes">
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation>
            <numerusform>تم تطبيق تقدير القضاء! المجموع: %1 صلاة</numerusform>
            <numerusform>تم تطبيق تقدير القضاء! المجموع: صلاة واحدة</numerusform>
            <numerusform>تم تطبيق تقدير القضاء! المجموع: صلاتان</numerusform>
            <numerusform>تم تطبيق تقدير القضاء! المجموع: %1 صلوات</numerusform>
            <numerusform>تم تطبيق تقدير القضاء! المجموع: %1 صلاة</numerusform>
            <numerusform>تم تطبيق تقدير القضاء! المجموع: %1 صلاة</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Save the backup as</source>
        <translation>حفظ النسخة الاحتياطية باسم</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file to keep somewhere safe or to take to another computer.</source>
        <translation>كل ما سجّلته، في ملف واحد تحفظه في مكان آمن أو تنقله إلى حاسوب آخر.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>استعادة…</translation>
    </message>
    <message>
        <source>Backup file</source>
        <translation>ملف النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).</source>
        <translation>نسخة احتياطية أنشأتها، أو إحدى النسخ التي يحتفظ بها Qada Counter تلقائيًا (أحدثها أدناه).</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself.</source>
        <translation>نسخة احتياطية أنشأتها، أو إحدى النسخ التي يحتفظ بها Qada Counter تلقائيًا.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save the CSV file as</source>
        <translation>حفظ ملف CSV باسم</translation>
    </message>
    <message>
        <source>Every recorded day and each month&apos;s count per prayer, in a file a spreadsheet opens.</source>
        <translation>كل يوم مسجَّل وعدد كل شهر لكل صلاة، في ملف يُفتح ببرامج جداول البيانات.</translation>
    </message>
    <message>
        <source>Remaining Prayers</source>
        <translation>الصلوات المتبقية</translation>
    </message>
    <message>
        <source>Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.</source>
        <translation>ابدأ بالحاسبة الذكية لتقدير صلواتك الفائتة، أو حدّدها عبر الإدخال اليدوي.</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>إدخال يدوي</translation>
    </message>
    <message>
        <source>Smart Calculator</source>
        <translation>الحاسبة الذكية</translation>
    </message>
    <message>
        <source>View Analytics</source>
        <translation>عرض الإحصاءات</translation>
    </message>
    <message>
        <source>Loading your counts…</source>
        <translation>جارٍ تحميل أعدادك…</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>قائمة التطبيق</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
</context>
<context>
    <name>NamedScrollBar</name>
    <message>
        <source>Scroll position</source>
        <translation>موضع التمرير</translation>
    </message>
</context>
<context>
    <name>OutlinedButton</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>PaceAnalyticsWidget</name>
    <message>
        <source>You&apos;re speeding up! (+%1 prayers/day)</source>
        <translation>وتيرتك تتسارع! (+%1 صلاة/يوم)</translation>
    </message>
    <message>
        <source>You&apos;re slowing down (%1 prayers/day)</source>
        <translation>وتيرتك تتباطأ (%1 صلاة/يوم)</translation>
    </message>
    <message>
        <source>Your pace is steady</source>
        <translation>وتيرتك ثابتة</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 سنة</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 شهر</translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/يوم</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/أسبوع</translation>
    </message>
    <message>
        <source>Goal Progress &amp; Pace Analysis</source>
        <translation>التقدم نحو الهدف وتحليل الوتيرة</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>التقدم الحالي</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>المُنجَز</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>المتبقي</translation>
    </message>
    <message>
        <source>Total Goal</source>
        <translation>الهدف الإجمالي</translation>
    </message>
    <message>
        <source>Pace Analysis</source>
        <translation>تحليل الوتيرة</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>آخر 7 أيام</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>آخر 30 يومًا</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>منذ البداية</translation>
    </message>
    <message>
        <source>Completion Estimates</source>
        <translation>تقديرات موعد الإنجاز</translation>
    </message>
    <message>
        <source>At last week&apos;s pace</source>
        <translation>بوتيرة الأسبوع الماضي</translation>
    </message>
    <message>
        <source>At last month&apos;s pace</source>
        <translation>بوتيرة الشهر الماضي</translation>
    </message>
    <message>
        <source>At current average pace</source>
        <translation>بمتوسط الوتيرة الحالي</translation>
    </message>
    <message>
        <source>Start completing prayers to see completion estimates</source>
        <translation>ابدأ بقضاء الصلوات لترى تقديرات موعد الإنجاز</translation>
    </message>
    <message>
        <source>Recommended Pace</source>
        <translation>الوتيرة المقترحة</translation>
    </message>
    <message>
        <source>🎉 Congratulations! You&apos;ve reached your goal!</source>
        <translation>🎉 مبارك! لقد بلغت هدفك!</translation>
    </message>
    <message>
        <source>To finish in 6 months</source>
        <translation>للإنهاء خلال 6 أشهر</translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation>%1 صلاة/يوم</translation>
    </message>
    <message>
        <source>To finish in 1 year</source>
        <translation>للإنهاء خلال سنة واحدة</translation>
    </message>
    <message>
        <source>Each pace counts only the days on which prayers were made up: %1 of the last 7 days, %2 of the last 30, %3 in all.</source>
        <translation>تحسب كل وتيرة الأيام التي قُضيت فيها صلوات فقط: %1 من آخر 7 أيام، و%2 من آخر 30، و%3 في المجموع.</translation>
    </message>
    <message>
        <source>Counting every day, the rate kept is %1/day over the last 7 days, %2/day over the last 30 and %3/day since your first prayer made up.</source>
        <translation>باحتساب كل الأيام، المعدل الفعلي %1/يوم في آخر 7 أيام، و%2/يوم في آخر 30، و%3/يوم منذ أول صلاة قضيتها.</translation>
    </message>
    <message>
        <source>At the rate kept since you began</source>
        <translation>بالمعدل الفعلي منذ أن بدأت</translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Puts this file in the field</source>
        <translation>يضع هذا الملف في الحقل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PlainIconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>غير متاح: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>Prayer</name>
    <message>
        <source>F</source>
        <comment>initial of Fajr</comment>
        <translation>ف</translation>
    </message>
    <message>
        <source>D</source>
        <comment>initial of Dhuhr</comment>
        <translation>ظ</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Asr</comment>
        <translation>ع</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Maghrib</comment>
        <translation>م</translation>
    </message>
    <message>
        <source>I</source>
        <comment>initial of Isha</comment>
        <translation>ع</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsDialog</name>
    <message>
        <source>Prayer Analytics</source>
        <translation>إحصاءات الصلوات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsService</name>
    <message>
        <source>Some of your history could not be read as it was stored and has been left out. The data file as it was is kept among the automatic copies as %1.</source>
        <translation>تعذّرت قراءة جزء من سجلك كما خُزّن، فتُرك جانبًا. وقد حُفظ ملف البيانات كما كان ضمن النسخ التلقائية باسم %1.</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message>
        <source>Analytics data cleared</source>
        <translation>تم مسح بيانات الإحصاءات</translation>
    </message>
    <message>
        <source>Prayer Analytics</source>
        <translation>إحصاءات الصلوات</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>%1, choose a month</source>
        <translation>%1، اختر شهرًا</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>no later month to show</source>
        <translation>لا يوجد شهر لاحق لعرضه</translation>
    </message>
    <message>
        <source>Total Prayers</source>
        <translation>إجمالي الصلوات</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 صلاة</numerusform>
            <numerusform>صلاة واحدة</numerusform>
            <numerusform>صلاتان</numerusform>
            <numerusform>%1 صلوات</numerusform>
            <numerusform>%1 صلاة</numerusform>
            <numerusform>%1 صلاة</numerusform>
        </translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>نسبة الإنجاز</translation>
    </message>
    <message>
        <source>Best Prayer</source>
        <translation>أفضل صلاة</translation>
    </message>
    <message>
        <source>Individual Prayer Stats</source>
        <translation>إحصاءات كل صلاة</translation>
    </message>
    <message>
        <source>Clear Analytics Data</source>
        <translation>مسح بيانات الإحصاءات</translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Edit %1 count</source>
        <translation>تعديل عدد %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تسجيل قضاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Select %1, %2 left</source>
        <translation>تسجيل قضاء %1، المتبقي %2</translation>
    </message>
    <message>
        <source>%1 done, %2 left</source>
        <translation>اكتمل %1، المتبقي %2</translation>
    </message>
    <message>
        <source>no %1 prayers left</source>
        <translation>لا توجد صلوات %1 متبقية</translation>
    </message>
    <message>
        <source>Select %1, count unknown</source>
        <translation>تسجيل قضاء %1، العدد غير معروف</translation>
    </message>
</context>
<context>
    <name>PrayerCountDialog</name>
    <message>
        <source>Edit %1 count</source>
        <translation>تعديل عدد %1</translation>
    </message>
    <message>
        <source>Enter the number of %1 prayers you still have to make up.</source>
        <translation>أدخل عدد صلوات %1 التي ما زال عليك قضاؤها.</translation>
    </message>
    <message>
        <source>Number of prayers</source>
        <translation>عدد الصلوات</translation>
    </message>
    <message>
        <source>This will set the count for %1 only</source>
        <translation>سيعيّن هذا العدد لصلاة %1 فقط</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message numerus="yes">
        <source>%1: %2 prayers</source>
        <translation>
            <numerusform>%1: %2 صلاة</numerusform>
            <numerusform>%1: صلاة واحدة</numerusform>
            <numerusform>%1: صلاتان</numerusform>
            <numerusform>%1: %2 صلوات</numerusform>
            <numerusform>%1: %2 صلاة</numerusform>
            <numerusform>%1: %2 صلاة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerStatRow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>QadaCalculatorDialog</name>
    <message>
        <source>Qada Prayer Calculator</source>
        <translation>حاسبة صلوات القضاء</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Way of estimating</source>
        <translation>طريقة التقدير</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>البدء السريع</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message>
        <source>Your Qada Estimate</source>
        <translation>تقدير صلوات القضاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Estimate details</source>
        <translation>تفاصيل التقدير</translation>
    </message>
    <message>
        <source>Total Missed Prayers</source>
        <translation>إجمالي الصلوات الفائتة</translation>
    </message>
    <message>
        <source>Breakdown by Prayer</source>
        <translation>التوزيع حسب الصلاة</translation>
    </message>
    <message>
        <source>Completion Estimate</source>
        <translation>تقدير موعد الإنجاز</translation>
    </message>
    <message numerus="yes">
        <source>Daily pace: %1 prayers</source>
        <translation>
            <numerusform>المعدل اليومي: %1 صلاة</numerusform>
            <numerusform>المعدل اليومي: صلاة واحدة</numerusform>
            <numerusform>المعدل اليومي: صلاتان</numerusform>
            <numerusform>المعدل اليومي: %1 صلوات</numerusform>
            <numerusform>المعدل اليومي: %1 صلاة</numerusform>
            <numerusform>المعدل اليومي: %1 صلاة</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated days: %1</source>
        <translation>الأيام المقدّرة: %1</translation>
    </message>
    <message>
        <source>Target date: %1</source>
        <translation>التاريخ المستهدف: %1</translation>
    </message>
    <message>
        <source>💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!</source>
        <translation>💡 تذكّر: هذا مجرد تقدير. عدّل وتيرتك حسب الحاجة وداوم على الانتظام!</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message>
        <source>Quick Start (Simple estimation)</source>
        <translation>البدء السريع (تقدير بسيط)</translation>
    </message>
    <message>
        <source>Advanced Estimator (Detailed calculation)</source>
        <translation>التقدير المتقدم (حساب مفصّل)</translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation>وقت الحساب: %1</translation>
    </message>
    <message>
        <source>Use This Estimate</source>
        <translation>استخدام هذا التقدير</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>إعادة الحساب</translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message>
        <source>Please enter a valid number of days</source>
        <translation>يُرجى إدخال عدد أيام صالح</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>البدء السريع</translation>
    </message>
    <message>
        <source>Simple &amp; fast estimation for getting started</source>
        <translation>تقدير بسيط وسريع للبدء</translation>
    </message>
    <message>
        <source>Period of Inconsistency</source>
        <translation>فترة عدم الانتظام</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>أدخل رقمًا</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>سنوات</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message numerus="yes">
        <source>≈ %1 days total</source>
        <translation>
            <numerusform>≈ %1 يوم إجمالًا</numerusform>
            <numerusform>≈ يوم واحد إجمالًا</numerusform>
            <numerusform>≈ يومان إجمالًا</numerusform>
            <numerusform>≈ %1 أيام إجمالًا</numerusform>
            <numerusform>≈ %1 يومًا إجمالًا</numerusform>
            <numerusform>≈ %1 يوم إجمالًا</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional)</source>
        <translation>المعدل اليومي (اختياري)</translation>
    </message>
    <message>
        <source>Prayers per day</source>
        <translation>الصلوات في اليوم</translation>
    </message>
    <message>
        <source>How many qada prayers daily?</source>
        <translation>كم صلاة قضاء يوميًا؟</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 صلاة/يوم</numerusform>
            <numerusform>صلاة واحدة/يوم</numerusform>
            <numerusform>صلاتان/يوم</numerusform>
            <numerusform>%1 صلوات/يوم</numerusform>
            <numerusform>%1 صلاة/يوم</numerusform>
            <numerusform>%1 صلاة/يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick Estimate Preview</source>
        <translation>معاينة التقدير السريع</translation>
    </message>
    <message>
        <source>Total missed prayers: %1</source>
        <translation>إجمالي الصلوات الفائتة: %1</translation>
    </message>
    <message>
        <source>Each prayer type: %1</source>
        <translation>لكل صلاة: %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated completion: %1 days</source>
        <translation>
            <numerusform>الإنجاز المتوقع خلال: %1 يوم</numerusform>
            <numerusform>الإنجاز المتوقع خلال: يوم واحد</numerusform>
            <numerusform>الإنجاز المتوقع خلال: يومان</numerusform>
            <numerusform>الإنجاز المتوقع خلال: %1 أيام</numerusform>
            <numerusform>الإنجاز المتوقع خلال: %1 يومًا</numerusform>
            <numerusform>الإنجاز المتوقع خلال: %1 يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>💡 You can refine individual counts after calculation</source>
        <translation>💡 يمكنك تعديل عدد كل صلاة على حدة بعد الحساب</translation>
    </message>
    <message>
        <source>Calculate Quick Estimate</source>
        <translation>احسب التقدير السريع</translation>
    </message>
    <message>
        <source>Unavailable until a number is entered</source>
        <translation>غير متاح حتى يُدخَل رقم</translation>
    </message>
</context>
<context>
    <name>QuitQuestionDialog</name>
    <message>
        <source>Your changes are not saved</source>
        <translation>لم تُحفظ تغييراتك</translation>
    </message>
    <message>
        <source>Save the copy as</source>
        <translation>حفظ النسخة باسم</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file</source>
        <translation>كل ما سجّلته، في ملف واحد</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Writes your changes again, and closes once they are saved</source>
        <translation>يعيد كتابة تغييراتك، ثم يُغلق بعد حفظها</translation>
    </message>
    <message>
        <source>Save a copy elsewhere…</source>
        <translation>حفظ نسخة في مكان آخر…</translation>
    </message>
    <message>
        <source>Saves everything you have recorded to a file you choose</source>
        <translation>يحفظ كل ما سجّلته في ملف تختاره</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>إنهاء دون حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save copy</source>
        <translation>حفظ النسخة</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
</context>
<context>
    <name>ReviewCountRow</name>
    <message>
        <source>Decrease %1 count</source>
        <translation>إنقاص عدد %1</translation>
    </message>
    <message>
        <source>the count is 0</source>
        <translation>العدد 0</translation>
    </message>
    <message>
        <source>%1 count</source>
        <translation>عدد %1</translation>
    </message>
    <message>
        <source>refined by hand</source>
        <translation>عُدِّل يدويًا</translation>
    </message>
    <message>
        <source>Increase %1 count</source>
        <translation>زيادة عدد %1</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>The count of %1 in the file is not a whole number from 0 to %2.</source>
        <translation>عدد صلوات %1 في الملف ليس عددًا صحيحًا من 0 إلى %2.</translation>
    </message>
    <message>
        <source>The number of days in the file is not a whole number from 0 to %1.</source>
        <translation>عدد الأيام في الملف ليس عددًا صحيحًا من 0 إلى %1.</translation>
    </message>
    <message>
        <source>The history of %1 in the file cannot be read.</source>
        <translation>تتعذّر قراءة سجل صلاة %1 في الملف.</translation>
    </message>
    <message>
        <source>The daily history in the file cannot be read.</source>
        <translation>تتعذّر قراءة السجل اليومي في الملف.</translation>
    </message>
    <message>
        <source>no history</source>
        <translation>لا يوجد سجل</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days of history</source>
        <translation>
            <numerusform>سجل %Ln يوم</numerusform>
            <numerusform>سجل يوم واحد</numerusform>
            <numerusform>سجل يومين</numerusform>
            <numerusform>سجل %Ln أيام</numerusform>
            <numerusform>سجل %Ln يومًا</numerusform>
            <numerusform>سجل %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months of history</source>
        <translation>
            <numerusform>سجل %Ln شهر</numerusform>
            <numerusform>سجل شهر واحد</numerusform>
            <numerusform>سجل شهرين</numerusform>
            <numerusform>سجل %Ln أشهر</numerusform>
            <numerusform>سجل %Ln شهرًا</numerusform>
            <numerusform>سجل %Ln شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years of history</source>
        <translation>
            <numerusform>سجل %Ln سنة</numerusform>
            <numerusform>سجل سنة واحدة</numerusform>
            <numerusform>سجل سنتين</numerusform>
            <numerusform>سجل %Ln سنوات</numerusform>
            <numerusform>سجل %Ln سنةً</numerusform>
            <numerusform>سجل %Ln سنة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prayers left</source>
        <translation>
            <numerusform>%Ln صلاة متبقية</numerusform>
            <numerusform>صلاة واحدة متبقية</numerusform>
            <numerusform>صلاتان متبقيتان</numerusform>
            <numerusform>%Ln صلوات متبقية</numerusform>
            <numerusform>%Ln صلاة متبقية</numerusform>
            <numerusform>%Ln صلاة متبقية</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace %1 and %2 with %3 and %4?</source>
        <translation>هل تريد استبدال ما لديك الآن (%1 و%2) بما في النسخة الاحتياطية (%3 و%4)؟</translation>
    </message>
    <message>
        <source>there is no folder to keep the data file in.</source>
        <translation>لا يوجد مجلد لحفظ ملف البيانات فيه.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>القرص للقراءة فقط.</translation>
    </message>
    <message>
        <source>the data folder does not allow writing.</source>
        <translation>مجلد البيانات لا يسمح بالكتابة.</translation>
    </message>
    <message>
        <source>a folder is in the place of the data file.</source>
        <translation>يوجد مجلد في مكان ملف البيانات.</translation>
    </message>
    <message>
        <source>the data file does not allow changes.</source>
        <translation>ملف البيانات لا يسمح بالتعديل.</translation>
    </message>
    <message>
        <source>the data file %1 does not allow changes.</source>
        <translation>ملف البيانات %1 لا يسمح بالتعديل.</translation>
    </message>
    <message>
        <source>the data file could not be written.</source>
        <translation>تعذّرت الكتابة في ملف البيانات.</translation>
    </message>
    <message>
        <source>the data file could not be written (%1).</source>
        <translation>تعذّرت الكتابة في ملف البيانات (%1).</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is nested too deeply), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك (بنيته متداخلة بعمق زائد)، لذا لا يُحفظ أي شيء تغيّره. وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Your data file could not be read (a folder is in its place), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك (يوجد مجلد في مكانه)، لذا لا يُحفظ أي شيء تغيّره. وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Your data file could not be read (reading it is not allowed), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك (قراءته غير مسموح بها)، لذا لا يُحفظ أي شيء تغيّره. وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is too large), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك (حجمه كبير جدًا)، لذا لا يُحفظ أي شيء تغيّره. وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is a link to a file that does not exist), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك (هو رابط إلى ملف غير موجود)، لذا لا يُحفظ أي شيء تغيّره. وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Your data file could not be read, so nothing you change is being saved. The file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك، لذا لا يُحفظ أي شيء تغيّره. وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Changes since %1 are not saved: %2</source>
        <translation>لم تُحفظ التغييرات منذ %1: %2</translation>
    </message>
    <message>
        <source>Changes are not saved: %1</source>
        <translation>لم تُحفظ التغييرات: %1</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved yet: the disk has not finished writing them.</source>
        <translation>لم تُحفظ تغييراتك منذ %1 بعد: لم ينتهِ القرص من كتابتها.</translation>
    </message>
    <message>
        <source>Your latest changes are not saved yet: the disk has not finished writing them.</source>
        <translation>لم تُحفظ أحدث تغييراتك بعد: لم ينتهِ القرص من كتابتها.</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved: %2</source>
        <translation>لم تُحفظ تغييراتك منذ %1: %2</translation>
    </message>
    <message>
        <source>Your latest changes are not saved: %1</source>
        <translation>لم تُحفظ أحدث تغييراتك: %1</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is full.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية: ذلك القرص ممتلئ.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is full.</source>
        <translation>تعذّر حفظ النسخة: ذلك القرص ممتلئ.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is read-only.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية: ذلك القرص للقراءة فقط.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is read-only.</source>
        <translation>تعذّر حفظ النسخة: ذلك القرص للقراءة فقط.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that folder does not allow writing.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية: ذلك المجلد لا يسمح بالكتابة.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that folder does not allow writing.</source>
        <translation>تعذّر حفظ النسخة: ذلك المجلد لا يسمح بالكتابة.</translation>
    </message>
    <message>
        <source>The backup could not be saved: a folder has that name.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية: يوجد مجلد بهذا الاسم.</translation>
    </message>
    <message>
        <source>The copy could not be saved: a folder has that name.</source>
        <translation>تعذّر حفظ النسخة: يوجد مجلد بهذا الاسم.</translation>
    </message>
    <message>
        <source>The backup could not be saved.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>تعذّر حفظ النسخة.</translation>
    </message>
    <message>
        <source>The backup could not be saved (%1).</source>
        <translation>تعذّر حفظ النسخة الاحتياطية (%1).</translation>
    </message>
    <message>
        <source>The copy could not be saved (%1).</source>
        <translation>تعذّر حفظ النسخة (%1).</translation>
    </message>
    <message>
        <source>Your last changes before Qada Counter closed could not be saved.</source>
        <translation>تعذّر حفظ آخر تغييراتك قبل إغلاق Qada Counter.</translation>
    </message>
    <message>
        <source>Your changes since %1 on %2 could not be saved before Qada Counter closed.</source>
        <translation>تعذّر حفظ تغييراتك منذ %1 بتاريخ %2 قبل إغلاق Qada Counter.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>تعذّر العثور على الملف.</translation>
    </message>
    <message>
        <source>The file is too large to be a Qada Counter backup.</source>
        <translation>الملف أكبر من أن يكون نسخة احتياطية من Qada Counter.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>هذا مجلد، وليس ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>ليس لديك إذن بقراءة الملف.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>The file is nested too deeply to be a Qada Counter backup.</source>
        <translation>بنية الملف متداخلة بعمق زائد، فلا يمكن أن يكون نسخة احتياطية من Qada Counter.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it is not JSON.</source>
        <translation>الملف ليس نسخة احتياطية من Qada Counter: فهو ليس بصيغة JSON.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it does not hold a set of named values.</source>
        <translation>الملف ليس نسخة احتياطية من Qada Counter: فهو لا يحتوي على مجموعة من القيم المسمّاة.</translation>
    </message>
    <message>
        <source>The file holds no Qada Counter data.</source>
        <translation>لا يحتوي الملف على أي بيانات من Qada Counter.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is not a file but a pipe, a socket or a device), so nothing you change is being saved. It is left as it is.</source>
        <translation>تعذّرت قراءة ملف بياناتك (فهو ليس ملفًا بل أنبوب أو مقبس أو جهاز)، لذا لا يُحفظ أي شيء تغيّره. وقد تُرك كما هو.</translation>
    </message>
    <message>
        <source>Your data file could not be read: %1 Nothing you change is being saved, and the file is kept as it was.</source>
        <translation>تعذّرت قراءة ملف بياناتك: %1 لا يُحفظ أي شيء تغيّره، وقد بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>The backup was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>لم تُحفظ النسخة الاحتياطية: يحتفظ Qada Counter بملفاته الخاصة هناك. يُرجى اختيار مكان آخر.</translation>
    </message>
    <message>
        <source>The copy was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>لم تُحفظ النسخة: يحتفظ Qada Counter بملفاته الخاصة هناك. يُرجى اختيار مكان آخر.</translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a socket or a device: it cannot be a backup.</source>
        <translation>هذا ليس ملفًا بل أنبوب أو مقبس أو جهاز: لا يمكن أن يكون نسخة احتياطية.</translation>
    </message>
</context>
<context>
    <name>SnackbarHost</name>
    <message>
        <source>Ctrl+Z undoes it; F6 reaches the Undo button</source>
        <translation>للتراجع اضغط Ctrl+Z؛ وللوصول إلى زر «تراجع» اضغط F6</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Takes back: %1</source>
        <translation>يتراجع عن: %1</translation>
    </message>
</context>
<context>
    <name>StartOverDialog</name>
    <message>
        <source>Start over?</source>
        <translation>البدء من جديد؟</translation>
    </message>
    <message>
        <source>The counts and the history begin again from nothing. The file that could not be read is not deleted: it stays in the same folder, renamed to %1.</source>
        <translation>تبدأ الأعداد والسجل من الصفر. لن يُحذف الملف الذي تعذّرت قراءته: سيبقى في المجلد نفسه، بعد إعادة تسميته إلى %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Keeps the unreadable file under a new name and begins an empty one</source>
        <translation>يحتفظ بالملف غير المقروء باسم جديد ويبدأ ملفًا فارغًا</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>البدء من جديد</translation>
    </message>
</context>
<context>
    <name>TextButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>غير متاح: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
</TS>
