<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_PK">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Qada Counter</source>
        <translation>Qada Counter کے بارے میں</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>ورژن %1</translation>
    </message>
    <message>
        <source>Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.</source>
        <translation>آپ جو کچھ بھی درج کرتے ہیں وہ اسی کمپیوٹر پر، ایک ہی فائل میں رہتا ہے۔ Qada Counter کہیں کچھ نہیں بھیجتا۔</translation>
    </message>
    <message>
        <source>Data file: %1</source>
        <translation>ڈیٹا فائل: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>فولڈر یہاں نہیں کھولا جا سکا۔ اس کا پاتھ یہ ہے: %1</translation>
    </message>
    <message>
        <source>Licence: proprietary. © Qada Counter Project, all rights reserved.</source>
        <translation>لائسنس: ملکیتی۔ © Qada Counter پروجیکٹ، جملہ حقوق محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فولڈر کھولیں</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>پاتھ کاپی کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>AdvancedBaselineStep</name>
    <message>
        <source>From when to when were you inconsistent with prayers?</source>
        <translation>آپ کب سے کب تک نماز میں باقاعدہ نہیں تھے؟</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>از: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>تا: %1</translation>
    </message>
    <message>
        <source>Period Summary:</source>
        <translation>مدت کا خلاصہ:</translation>
    </message>
    <message>
        <source>• Duration: %1 days (%2 years)</source>
        <translation>• دورانیہ: %1 دن (%2 سال)</translation>
    </message>
    <message>
        <source>• Potential missed prayers: %1 (if completely inconsistent)</source>
        <translation>• ممکنہ قضا نمازیں: %1 (اگر بالکل بھی باقاعدگی نہ رہی ہو)</translation>
    </message>
</context>
<context>
    <name>AdvancedConsistencyStep</name>
    <message>
        <source>On average per week, how many times did you still pray each prayer?</source>
        <translation>ہفتے میں اوسطاً آپ ہر نماز پھر بھی کتنی بار پڑھ لیتے تھے؟</translation>
    </message>
    <message>
        <source>(0 = never, 7 = every day)</source>
        <translation>(0 = کبھی نہیں، 7 = روزانہ)</translation>
    </message>
    <message>
        <source>%1/7 days per week</source>
        <translation>ہفتے میں %1/7 دن</translation>
    </message>
    <message>
        <source>%1 days per week</source>
        <translation>ہفتے میں %1 دن</translation>
    </message>
    <message>
        <source>Be honest with your estimates. Even partial consistency significantly reduces your qada count!</source>
        <translation>اپنے اندازوں میں دیانت داری سے کام لیں۔ جزوی باقاعدگی بھی آپ کی قضا نمازوں کی تعداد کافی کم کر دیتی ہے!</translation>
    </message>
</context>
<context>
    <name>AdvancedEstimatorWidget</name>
    <message>
        <source>Baseline Duration</source>
        <translation>بنیادی مدت</translation>
    </message>
    <message>
        <source>Jumu&apos;ah Attendance</source>
        <translation>جمعہ کی حاضری</translation>
    </message>
    <message>
        <source>Partial Consistency</source>
        <translation>جزوی باقاعدگی</translation>
    </message>
    <message>
        <source>Ramadan Exceptions</source>
        <translation>رمضان کا استثنا</translation>
    </message>
    <message>
        <source>Review &amp; Calculate</source>
        <translation>جائزہ اور حساب</translation>
    </message>
    <message>
        <source>Start date must be before end date</source>
        <translation>آغاز کی تاریخ اختتام کی تاریخ سے پہلے ہونی چاہیے</translation>
    </message>
    <message>
        <source>End date must be after start date</source>
        <translation>اختتام کی تاریخ آغاز کی تاریخ کے بعد ہونی چاہیے</translation>
    </message>
    <message>
        <source>Advanced Estimator</source>
        <translation>تفصیلی تخمینہ</translation>
    </message>
    <message>
        <source>Detailed 4-step calculation for accurate estimates</source>
        <translation>درست تخمینے کے لیے 4 مراحل پر مشتمل تفصیلی حساب</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>مرحلہ %1 از %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>مرحلہ %1 از %2: %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>پچھلا</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>اگلا مرحلہ</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب کریں</translation>
    </message>
</context>
<context>
    <name>AdvancedJumuahStep</name>
    <message>
        <source>Did you usually attend Jumu&apos;ah (Friday prayers) during this period?</source>
        <translation>کیا اس مدت میں آپ عموماً نمازِ جمعہ میں شریک ہوتے تھے؟</translation>
    </message>
    <message>
        <source>Yes, I attended Jumu&apos;ah most weeks</source>
        <translation>ہاں، زیادہ تر ہفتوں میں جمعہ ادا کیا</translation>
    </message>
    <message>
        <source>This will reduce your Dhuhr qada count</source>
        <translation>اس سے ظہر کی قضا نمازوں کی تعداد کم ہو جائے گی</translation>
    </message>
    <message>
        <source>No, I rarely/never attended Jumu&apos;ah</source>
        <translation>نہیں، جمعہ شاذ و نادر ہی یا کبھی ادا نہیں کیا</translation>
    </message>
    <message>
        <source>Full Dhuhr count will be maintained</source>
        <translation>ظہر کی پوری تعداد برقرار رہے گی</translation>
    </message>
    <message>
        <source>Jumu&apos;ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won&apos;t count as missed.

Note: For estimation, we assume about 80% Friday attendance when you select Yes. You can always refine counts on the review screen.</source>
        <translation>جمعہ کے دن نمازِ جمعہ ظہر کی جگہ لیتی ہے۔ اگر آپ جمعہ میں شریک ہوئے تو وہ ظہر کی نمازیں قضا شمار نہیں ہوں گی۔

نوٹ: تخمینے کے لیے، جب آپ «ہاں» منتخب کرتے ہیں تو ہم جمعہ میں تقریباً 80% حاضری فرض کرتے ہیں۔ آپ جائزے کی اسکرین پر تعداد کو کبھی بھی درست کر سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>AdvancedRamadanStep</name>
    <message>
        <source>Consistent Ramadan Years</source>
        <translation>رمضان میں باقاعدگی کے سال</translation>
    </message>
    <message>
        <source>Were you consistent during Ramadan in any of these years?</source>
        <translation>کیا ان میں سے کسی سال رمضان میں آپ نماز کے پابند رہے؟</translation>
    </message>
    <message>
        <source>Great! Ramadan days in your period: %1. Prayers this takes off your total, beyond what your weekly answers already count: %2.</source>
        <translation>بہت خوب! آپ کی مدت میں رمضان کے دن: %1۔ آپ کے ہفتہ وار جوابات جو پہلے ہی شمار کر چکے ہیں، اس کے علاوہ یہ آپ کے کل سے اتنی نمازیں کم کرتا ہے: %2۔</translation>
    </message>
</context>
<context>
    <name>AdvancedReviewStep</name>
    <message>
        <source>Review Your Advanced Estimate</source>
        <translation>اپنے تفصیلی تخمینے کا جائزہ لیں</translation>
    </message>
    <message>
        <source>Calculation Summary:</source>
        <translation>حساب کا خلاصہ:</translation>
    </message>
    <message>
        <source>Period: %1 days (%2 years)</source>
        <translation>مدت: %1 دن (%2 سال)</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: Yes</source>
        <translation>جمعہ کی حاضری: ہاں</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: No</source>
        <translation>جمعہ کی حاضری: نہیں</translation>
    </message>
    <message>
        <source>Note: For estimation, we assume about 80% Friday attendance. You can refine counts below.</source>
        <translation>نوٹ: تخمینے کے لیے ہم جمعہ میں تقریباً 80% حاضری فرض کرتے ہیں۔ آپ نیچے تعداد کو درست کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Consistent Ramadan years: %1</source>
        <translation>رمضان میں باقاعدگی کے سال: %1</translation>
    </message>
    <message>
        <source>Estimated Missed Prayers:</source>
        <translation>اندازاً قضا نمازیں:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ری سیٹ</translation>
    </message>
    <message>
        <source>no count refined</source>
        <translation>کوئی تعداد تبدیل نہیں کی گئی</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>کل:</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 نماز</numerusform>
            <numerusform>%1 نمازیں</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional):</source>
        <translation>روزانہ رفتار (اختیاری):</translation>
    </message>
    <message>
        <source>Daily pace</source>
        <translation>روزانہ رفتار</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 نماز/دن</numerusform>
            <numerusform>%1 نمازیں/دن</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/دن</translation>
    </message>
    <message>
        <source>Estimated completion: %1 days (%2 months)</source>
        <translation>متوقع تکمیل: %1 دن (%2 ماہ)</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>Back up…</source>
        <translation>بیک اپ…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>بحال کریں…</translation>
    </message>
    <message>
        <source>Export history as CSV…</source>
        <translation>تاریخچہ CSV کی صورت میں برآمد کریں…</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>متن کا سائز</translation>
    </message>
    <message>
        <source>About Qada Counter</source>
        <translation>Qada Counter کے بارے میں</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>ہندسے</translation>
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
        <translation>تجزیاتی ڈیٹا صاف کریں</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.</source>
        <translation>کیا آپ واقعی نمازوں کا تمام تجزیاتی ڈیٹا صاف کرنا چاہتے ہیں؟ اس کے فوراً بعد آنے والے پیغام سے آپ اسے واپس لے سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Erases every recorded completion</source>
        <translation>ہر درج شدہ ادائیگی مٹا دیتا ہے</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
</context>
<context>
    <name>DataFileBanner</name>
    <message>
        <source>Data file: %1</source>
        <translation>ڈیٹا فائل: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>فائل: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>فولڈر یہاں نہیں کھولا جا سکا۔ اس کا پاتھ یہ ہے: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Copies the folder&apos;s path</source>
        <translation>فولڈر کا پاتھ کاپی کرتا ہے</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فولڈر کھولیں</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>نئے سرے سے شروع کریں</translation>
    </message>
    <message>
        <source>Started over. The unreadable file is kept as %1</source>
        <translation>نئے سرے سے شروع کر دیا گیا۔ ناقابلِ مطالعہ فائل %1 کے نام سے محفوظ ہے</translation>
    </message>
</context>
<context>
    <name>DataFileStatus</name>
    <message>
        <source>Qada Counter has your data open in another window</source>
        <translation>Qada Counter آپ کا ڈیٹا ایک اور ونڈو میں کھولے ہوئے ہے</translation>
    </message>
    <message>
        <source>your data folder could not be locked against a second window</source>
        <translation>آپ کے ڈیٹا فولڈر کو دوسری ونڈو کے لیے مقفل نہیں کیا جا سکا</translation>
    </message>
    <message>
        <source>your counts are still being read</source>
        <translation>آپ کی گنتی ابھی پڑھی جا رہی ہے</translation>
    </message>
    <message>
        <source>your data file could not be read</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی</translation>
    </message>
    <message>
        <source>Qada Counter has your data open in another window that does not answer, so nothing you change here is saved. Close the other window, then press Try again.</source>
        <translation>Qada Counter آپ کا ڈیٹا ایک اور ونڈو میں کھولے ہوئے ہے جو جواب نہیں دے رہی، اس لیے یہاں کی گئی کوئی تبدیلی محفوظ نہیں ہوتی۔ دوسری ونڈو بند کریں، پھر «دوبارہ کوشش کریں» دبائیں۔</translation>
    </message>
    <message>
        <source>Your data folder could not be locked against a second Qada Counter window, so your data is shown but nothing you change is saved.</source>
        <translation>آپ کے ڈیٹا فولڈر کو Qada Counter کی دوسری ونڈو کے لیے مقفل نہیں کیا جا سکا، اس لیے آپ کا ڈیٹا دکھایا جا رہا ہے لیکن کوئی تبدیلی محفوظ نہیں ہوتی۔</translation>
    </message>
    <message>
        <source>Please enter where to save the copy.</source>
        <translation>براہ کرم بتائیں کہ نقل کہاں محفوظ کرنی ہے۔</translation>
    </message>
    <message>
        <source>A copy was saved to %1</source>
        <translation>نقل %1 میں محفوظ ہو گئی</translation>
    </message>
    <message>
        <source>A file named %1 is already there. Replace it?</source>
        <translation>وہاں %1 نام کی ایک فائل پہلے سے موجود ہے۔ کیا اسے بدل دیا جائے؟</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>تاریخ منتخب کریں</translation>
    </message>
    <message>
        <source>Selected date: %1</source>
        <translation>منتخب تاریخ: %1</translation>
    </message>
    <message>
        <source>%1, back to the days</source>
        <translation>%1، دنوں پر واپس جائیں</translation>
    </message>
    <message>
        <source>%1, choose the year</source>
        <translation>%1، سال منتخب کریں</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>پچھلا مہینہ</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>اگلا مہینہ</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>دستیاب نہیں: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>دستیاب نہیں: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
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
        <translation>دستی اندراج</translation>
    </message>
    <message>
        <source>Enter the number of days you want to set for all prayers.</source>
        <translation>دنوں کی وہ تعداد درج کریں جو آپ تمام نمازوں کے لیے مقرر کرنا چاہتے ہیں۔</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>دنوں کی تعداد</translation>
    </message>
    <message>
        <source>This will set the same count for all 5 prayers</source>
        <translation>اس سے پانچوں نمازوں کے لیے ایک ہی تعداد مقرر ہو جائے گی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>مقرر کریں</translation>
    </message>
</context>
<context>
    <name>MonthlyAnalytics</name>
    <message>
        <source>None</source>
        <translation>کوئی نہیں</translation>
    </message>
</context>
<context>
    <name>MyAppState</name>
    <message>
        <source>%1 marked done ×%2</source>
        <translation>%1 کی قضا درج ہو گئی ×%2</translation>
    </message>
    <message>
        <source>%1 marked done</source>
        <translation>%1 کی قضا درج ہو گئی</translation>
    </message>
    <message>
        <source>All prayers set to %1</source>
        <translation>تمام نمازیں %1 پر مقرر کر دی گئیں</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <translation>%1 کو %2 پر مقرر کر دیا گیا</translation>
    </message>
    <message>
        <source>Please enter where to save the backup.</source>
        <translation>براہ کرم بتائیں کہ بیک اپ کہاں محفوظ کرنا ہے۔</translation>
    </message>
    <message>
        <source>Backed up to %1</source>
        <translation>بیک اپ %1 میں محفوظ ہو گیا</translation>
    </message>
    <message>
        <source>Please enter which backup to restore.</source>
        <translation>براہ کرم بتائیں کہ کون سا بیک اپ بحال کرنا ہے۔</translation>
    </message>
    <message>
        <source>This backup was saved on %1/%2/%3 at %4:%5. </source>
        <translation>یہ بیک اپ %1/%2/%3 کو %4:%5 بجے محفوظ کیا گیا تھا۔ </translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>بیک اپ بحال ہو گیا</translation>
    </message>
    <message>
        <source>Please enter where to save the history.</source>
        <translation>براہ کرم بتائیں کہ تاریخچہ کہاں محفوظ کرنا ہے۔</translation>
    </message>
    <message>
        <source>History exported to %1</source>
        <translation>تاریخچہ %1 میں برآمد ہو گیا</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>تاریخچہ برآمد نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>The history was not exported: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>تاریخچہ برآمد نہیں کیا گیا: Qada Counter وہاں اپنی فائلیں رکھتا ہے۔ براہ کرم کوئی اور جگہ چنیں۔</translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message numerus="yes">
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation>
            <numerusform>قضا کا تخمینہ لاگو ہو گیا! کل: %1 نماز</numerusform>
            <numerusform>قضا کا تخمینہ لاگو ہو گیا! کل: %1 نمازیں</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <source>Save the backup as</source>
        <translation>بیک اپ اس نام سے محفوظ کریں</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file to keep somewhere safe or to take to another computer.</source>
        <translation>آپ کا درج کیا ہوا سب کچھ ایک فائل میں، جسے کسی محفوظ جگہ رکھ سکیں یا دوسرے کمپیوٹر پر لے جا سکیں۔</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>بحال کریں</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>بحال کریں…</translation>
    </message>
    <message>
        <source>Backup file</source>
        <translation>بیک اپ فائل</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).</source>
        <translation>آپ کا بنایا ہوا بیک اپ، یا ان کاپیوں میں سے کوئی جو Qada Counter خود رکھتا ہے (تازہ ترین نیچے ہیں)۔</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself.</source>
        <translation>آپ کا بنایا ہوا بیک اپ، یا ان کاپیوں میں سے کوئی جو Qada Counter خود رکھتا ہے۔</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>تاریخچہ برآمد کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message>
        <source>Save the CSV file as</source>
        <translation>CSV فائل اس نام سے محفوظ کریں</translation>
    </message>
    <message>
        <source>Every recorded day and each month&apos;s count per prayer, in a file a spreadsheet opens.</source>
        <translation>ہر درج شدہ دن اور ہر نماز کی ماہانہ تعداد، ایک ایسی فائل میں جو اسپریڈشیٹ میں کھل جاتی ہے۔</translation>
    </message>
    <message>
        <source>Remaining Prayers</source>
        <translation>باقی نمازیں</translation>
    </message>
    <message>
        <source>Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.</source>
        <translation>اپنی قضا نمازوں کا اندازہ لگانے کے لیے اسمارٹ کیلکولیٹر سے آغاز کریں، یا دستی اندراج سے تعداد مقرر کریں۔</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>دستی اندراج</translation>
    </message>
    <message>
        <source>Smart Calculator</source>
        <translation>اسمارٹ کیلکولیٹر</translation>
    </message>
    <message>
        <source>View Analytics</source>
        <translation>تجزیات دیکھیں</translation>
    </message>
    <message>
        <source>Loading your counts…</source>
        <translation>آپ کی تعداد لوڈ ہو رہی ہے…</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>ایپلیکیشن مینو</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>بدلیں</translation>
    </message>
</context>
<context>
    <name>NamedScrollBar</name>
    <message>
        <source>Scroll position</source>
        <translation>اسکرول کی پوزیشن</translation>
    </message>
</context>
<context>
    <name>OutlinedButton</name>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>PaceAnalyticsWidget</name>
    <message>
        <source>You&apos;re speeding up! (+%1 prayers/day)</source>
        <translation>آپ کی رفتار بڑھ رہی ہے! (+%1 نمازیں/دن)</translation>
    </message>
    <message>
        <source>You&apos;re slowing down (%1 prayers/day)</source>
        <translation>آپ کی رفتار کم ہو رہی ہے (%1 نمازیں/دن)</translation>
    </message>
    <message>
        <source>Your pace is steady</source>
        <translation>آپ کی رفتار یکساں ہے</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 سال</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 ماہ</translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/دن</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/ہفتہ</translation>
    </message>
    <message>
        <source>Goal Progress &amp; Pace Analysis</source>
        <translation>ہدف کی پیش رفت اور رفتار کا تجزیہ</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>موجودہ پیش رفت</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>باقی</translation>
    </message>
    <message>
        <source>Total Goal</source>
        <translation>کل ہدف</translation>
    </message>
    <message>
        <source>Pace Analysis</source>
        <translation>رفتار کا تجزیہ</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>پچھلے 7 دن</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>پچھلے 30 دن</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>شروع سے اب تک</translation>
    </message>
    <message>
        <source>Completion Estimates</source>
        <translation>تکمیل کے تخمینے</translation>
    </message>
    <message>
        <source>At last week&apos;s pace</source>
        <translation>پچھلے ہفتے کی رفتار سے</translation>
    </message>
    <message>
        <source>At last month&apos;s pace</source>
        <translation>پچھلے مہینے کی رفتار سے</translation>
    </message>
    <message>
        <source>At current average pace</source>
        <translation>موجودہ اوسط رفتار سے</translation>
    </message>
    <message>
        <source>Start completing prayers to see completion estimates</source>
        <translation>تکمیل کے تخمینے دیکھنے کے لیے قضا نمازیں ادا کرنا شروع کریں</translation>
    </message>
    <message>
        <source>Recommended Pace</source>
        <translation>تجویز کردہ رفتار</translation>
    </message>
    <message>
        <source>🎉 Congratulations! You&apos;ve reached your goal!</source>
        <translation>🎉 مبارک ہو! آپ نے اپنا ہدف حاصل کر لیا!</translation>
    </message>
    <message>
        <source>To finish in 6 months</source>
        <translation>6 ماہ میں مکمل کرنے کے لیے</translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation>%1 نمازیں/دن</translation>
    </message>
    <message>
        <source>To finish in 1 year</source>
        <translation>1 سال میں مکمل کرنے کے لیے</translation>
    </message>
    <message>
        <source>Each pace counts only the days on which prayers were made up: %1 of the last 7 days, %2 of the last 30, %3 in all.</source>
        <translation>ہر رفتار صرف ان دنوں کو گنتی ہے جن میں قضا نمازیں ادا کی گئیں: پچھلے 7 دنوں میں سے %1، پچھلے 30 میں سے %2، کل %3۔</translation>
    </message>
    <message>
        <source>Counting every day, the rate kept is %1/day over the last 7 days, %2/day over the last 30 and %3/day since your first prayer made up.</source>
        <translation>ہر دن کو گنا جائے تو اصل رفتار پچھلے 7 دنوں میں %1/دن، پچھلے 30 میں %2/دن اور آپ کی پہلی قضا نماز سے اب تک %3/دن ہے۔</translation>
    </message>
    <message>
        <source>At the rate kept since you began</source>
        <translation>شروع سے اب تک کی اصل رفتار سے</translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Puts this file in the field</source>
        <translation>یہ فائل خانے میں درج کرتا ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>PlainIconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>دستیاب نہیں: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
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
        <translation>فجر</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظہر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشاء</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsDialog</name>
    <message>
        <source>Prayer Analytics</source>
        <translation>نمازوں کا تجزیہ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsService</name>
    <message>
        <source>Some of your history could not be read as it was stored and has been left out. The data file as it was is kept among the automatic copies as %1.</source>
        <translation>آپ کے تاریخچے کا کچھ حصہ جیسے محفوظ تھا ویسے پڑھا نہیں جا سکا، اس لیے اسے چھوڑ دیا گیا ہے۔ ڈیٹا فائل اپنی پہلی حالت میں خودکار کاپیوں میں %1 کے نام سے رکھی گئی ہے۔</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message>
        <source>Analytics data cleared</source>
        <translation>تجزیاتی ڈیٹا صاف کر دیا گیا</translation>
    </message>
    <message>
        <source>Prayer Analytics</source>
        <translation>نمازوں کا تجزیہ</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>پچھلا مہینہ</translation>
    </message>
    <message>
        <source>%1, choose a month</source>
        <translation>%1، مہینہ منتخب کریں</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>اگلا مہینہ</translation>
    </message>
    <message>
        <source>no later month to show</source>
        <translation>اس کے بعد کا کوئی مہینہ دکھانے کو نہیں</translation>
    </message>
    <message>
        <source>Total Prayers</source>
        <translation>کل نمازیں</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 نماز</numerusform>
            <numerusform>%1 نمازیں</numerusform>
        </translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>تکمیل</translation>
    </message>
    <message>
        <source>Best Prayer</source>
        <translation>بہترین نماز</translation>
    </message>
    <message>
        <source>Individual Prayer Stats</source>
        <translation>ہر نماز کے اعداد و شمار</translation>
    </message>
    <message>
        <source>Clear Analytics Data</source>
        <translation>تجزیاتی ڈیٹا صاف کریں</translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Edit %1 count</source>
        <translation>%1 کی تعداد میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>ادا کی</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>مکمل</translation>
    </message>
    <message>
        <source>Select %1, %2 left</source>
        <translation>%1 ادا کی، %2 باقی</translation>
    </message>
    <message>
        <source>%1 done, %2 left</source>
        <translation>%1 مکمل، %2 باقی</translation>
    </message>
    <message>
        <source>no %1 prayers left</source>
        <translation>%1 کی کوئی نماز باقی نہیں</translation>
    </message>
    <message>
        <source>Select %1, count unknown</source>
        <translation>%1 ادا کی، تعداد معلوم نہیں</translation>
    </message>
</context>
<context>
    <name>PrayerCountDialog</name>
    <message>
        <source>Edit %1 count</source>
        <translation>%1 کی تعداد میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Enter the number of %1 prayers you still have to make up.</source>
        <translation>%1 کی ان نمازوں کی تعداد درج کریں جن کی قضا ابھی باقی ہے۔</translation>
    </message>
    <message>
        <source>Number of prayers</source>
        <translation>نمازوں کی تعداد</translation>
    </message>
    <message>
        <source>This will set the count for %1 only</source>
        <translation>اس سے صرف %1 کی تعداد مقرر ہوگی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>مقرر کریں</translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message numerus="yes">
        <source>%1: %2 prayers</source>
        <translation>
            <numerusform>%1: %2 نماز</numerusform>
            <numerusform>%1: %2 نمازیں</numerusform>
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
        <translation>قضا نماز کیلکولیٹر</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Way of estimating</source>
        <translation>تخمینے کا طریقہ</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>فوری آغاز</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>تفصیلی</translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message>
        <source>Your Qada Estimate</source>
        <translation>آپ کی قضا نمازوں کا تخمینہ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Estimate details</source>
        <translation>تخمینے کی تفصیلات</translation>
    </message>
    <message>
        <source>Total Missed Prayers</source>
        <translation>کل قضا نمازیں</translation>
    </message>
    <message>
        <source>Breakdown by Prayer</source>
        <translation>نماز وار تفصیل</translation>
    </message>
    <message>
        <source>Completion Estimate</source>
        <translation>تکمیل کا تخمینہ</translation>
    </message>
    <message numerus="yes">
        <source>Daily pace: %1 prayers</source>
        <translation>
            <numerusform>روزانہ رفتار: %1 نماز</numerusform>
            <numerusform>روزانہ رفتار: %1 نمازیں</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated days: %1</source>
        <translation>اندازاً دن: %1</translation>
    </message>
    <message>
        <source>Target date: %1</source>
        <translation>ہدف کی تاریخ: %1</translation>
    </message>
    <message>
        <source>💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!</source>
        <translation>💡 یاد رکھیں: یہ محض ایک تخمینہ ہے۔ ضرورت کے مطابق اپنی رفتار بدلیں اور باقاعدگی قائم رکھیں!</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>حساب کا طریقہ</translation>
    </message>
    <message>
        <source>Quick Start (Simple estimation)</source>
        <translation>فوری آغاز (سادہ تخمینہ)</translation>
    </message>
    <message>
        <source>Advanced Estimator (Detailed calculation)</source>
        <translation>تفصیلی تخمینہ (مفصل حساب)</translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation>حساب کا وقت: %1</translation>
    </message>
    <message>
        <source>Use This Estimate</source>
        <translation>یہ تخمینہ استعمال کریں</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>دوبارہ حساب کریں</translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message>
        <source>Please enter a valid number of days</source>
        <translation>براہِ کرم دنوں کی درست تعداد درج کریں</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>فوری آغاز</translation>
    </message>
    <message>
        <source>Simple &amp; fast estimation for getting started</source>
        <translation>آغاز کے لیے سادہ اور تیز تخمینہ</translation>
    </message>
    <message>
        <source>Period of Inconsistency</source>
        <translation>بے قاعدگی کی مدت</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>تعداد درج کریں</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>دن</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>سال</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>اکائی</translation>
    </message>
    <message numerus="yes">
        <source>≈ %1 days total</source>
        <translation>
            <numerusform>≈ کل %1 دن</numerusform>
            <numerusform>≈ کل %1 دن</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional)</source>
        <translation>روزانہ رفتار (اختیاری)</translation>
    </message>
    <message>
        <source>Prayers per day</source>
        <translation>روزانہ نمازیں</translation>
    </message>
    <message>
        <source>How many qada prayers daily?</source>
        <translation>روزانہ کتنی قضا نمازیں؟</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 نماز/دن</numerusform>
            <numerusform>%1 نمازیں/دن</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick Estimate Preview</source>
        <translation>فوری تخمینے کا پیش منظر</translation>
    </message>
    <message>
        <source>Total missed prayers: %1</source>
        <translation>کل قضا نمازیں: %1</translation>
    </message>
    <message>
        <source>Each prayer type: %1</source>
        <translation>ہر نماز: %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated completion: %1 days</source>
        <translation>
            <numerusform>متوقع تکمیل: %1 دن</numerusform>
            <numerusform>متوقع تکمیل: %1 دن</numerusform>
        </translation>
    </message>
    <message>
        <source>💡 You can refine individual counts after calculation</source>
        <translation>💡 حساب کے بعد آپ ہر نماز کی تعداد الگ سے درست کر سکتے ہیں</translation>
    </message>
    <message>
        <source>Calculate Quick Estimate</source>
        <translation>فوری تخمینہ لگائیں</translation>
    </message>
    <message>
        <source>Unavailable until a number is entered</source>
        <translation>تعداد درج ہونے تک دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>QuitQuestionDialog</name>
    <message>
        <source>Your changes are not saved</source>
        <translation>آپ کی تبدیلیاں محفوظ نہیں ہوئیں</translation>
    </message>
    <message>
        <source>Save the copy as</source>
        <translation>کاپی اس نام سے محفوظ کریں</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file</source>
        <translation>آپ کا درج کیا ہوا سب کچھ، ایک فائل میں</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>Writes your changes again, and closes once they are saved</source>
        <translation>آپ کی تبدیلیاں دوبارہ لکھتا ہے، اور محفوظ ہوتے ہی بند ہو جاتا ہے</translation>
    </message>
    <message>
        <source>Save a copy elsewhere…</source>
        <translation>کسی اور جگہ کاپی محفوظ کریں…</translation>
    </message>
    <message>
        <source>Saves everything you have recorded to a file you choose</source>
        <translation>آپ کا درج کیا ہوا سب کچھ آپ کی منتخب کردہ فائل میں محفوظ کرتا ہے</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>محفوظ کیے بغیر بند کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Save copy</source>
        <translation>کاپی محفوظ کریں</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>بدلیں</translation>
    </message>
</context>
<context>
    <name>ReviewCountRow</name>
    <message>
        <source>Decrease %1 count</source>
        <translation>%1 کی تعداد کم کریں</translation>
    </message>
    <message>
        <source>the count is 0</source>
        <translation>تعداد 0 ہے</translation>
    </message>
    <message>
        <source>%1 count</source>
        <translation>%1 کی تعداد</translation>
    </message>
    <message>
        <source>refined by hand</source>
        <translation>دستی طور پر درست کی گئی</translation>
    </message>
    <message>
        <source>Increase %1 count</source>
        <translation>%1 کی تعداد بڑھائیں</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>The count of %1 in the file is not a whole number from 0 to %2.</source>
        <translation>فائل میں %1 کی تعداد 0 سے %2 تک کا کوئی مکمل عدد نہیں ہے۔</translation>
    </message>
    <message>
        <source>The number of days in the file is not a whole number from 0 to %1.</source>
        <translation>فائل میں دنوں کی تعداد 0 سے %1 تک کا کوئی مکمل عدد نہیں ہے۔</translation>
    </message>
    <message>
        <source>The history of %1 in the file cannot be read.</source>
        <translation>فائل میں %1 کا تاریخچہ پڑھا نہیں جا سکتا۔</translation>
    </message>
    <message>
        <source>The daily history in the file cannot be read.</source>
        <translation>فائل میں روزانہ کا تاریخچہ پڑھا نہیں جا سکتا۔</translation>
    </message>
    <message>
        <source>no history</source>
        <translation>کوئی تاریخچہ نہیں</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days of history</source>
        <translation>
            <numerusform>%Ln دن کا تاریخچہ</numerusform>
            <numerusform>%Ln دن کا تاریخچہ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months of history</source>
        <translation>
            <numerusform>%Ln ماہ کا تاریخچہ</numerusform>
            <numerusform>%Ln ماہ کا تاریخچہ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years of history</source>
        <translation>
            <numerusform>%Ln سال کا تاریخچہ</numerusform>
            <numerusform>%Ln سال کا تاریخچہ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prayers left</source>
        <translation>
            <numerusform>%Ln نماز باقی</numerusform>
            <numerusform>%Ln نمازیں باقی</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace %1 and %2 with %3 and %4?</source>
        <translation>کیا موجودہ ڈیٹا (%1 اور %2) کو بیک اپ کے ڈیٹا (%3 اور %4) سے بدل دیا جائے؟</translation>
    </message>
    <message>
        <source>there is no folder to keep the data file in.</source>
        <translation>ڈیٹا فائل رکھنے کے لیے کوئی فولڈر موجود نہیں۔</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>ڈسک بھری ہوئی ہے۔</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>ڈسک صرف پڑھنے کے لیے ہے۔</translation>
    </message>
    <message>
        <source>the data folder does not allow writing.</source>
        <translation>ڈیٹا فولڈر میں لکھنے کی اجازت نہیں۔</translation>
    </message>
    <message>
        <source>a folder is in the place of the data file.</source>
        <translation>ڈیٹا فائل کی جگہ ایک فولڈر موجود ہے۔</translation>
    </message>
    <message>
        <source>the data file does not allow changes.</source>
        <translation>ڈیٹا فائل میں تبدیلی کی اجازت نہیں۔</translation>
    </message>
    <message>
        <source>the data file %1 does not allow changes.</source>
        <translation>ڈیٹا فائل %1 میں تبدیلی کی اجازت نہیں۔</translation>
    </message>
    <message>
        <source>the data file could not be written.</source>
        <translation>ڈیٹا فائل لکھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>the data file could not be written (%1).</source>
        <translation>ڈیٹا فائل لکھی نہیں جا سکی (%1)۔</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is nested too deeply), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی (اس کی ساخت حد سے زیادہ تہ در تہ ہے)، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read (a folder is in its place), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی (اس کی جگہ ایک فولڈر موجود ہے)، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read (reading it is not allowed), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی (اسے پڑھنے کی اجازت نہیں)، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is too large), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی (یہ بہت بڑی ہے)، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is a link to a file that does not exist), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی (یہ ایک ایسی فائل کا لنک ہے جو موجود نہیں)، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read, so nothing you change is being saved. The file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>Changes since %1 are not saved: %2</source>
        <translation>%1 کے بعد کی تبدیلیاں محفوظ نہیں ہوئیں: %2</translation>
    </message>
    <message>
        <source>Changes are not saved: %1</source>
        <translation>تبدیلیاں محفوظ نہیں ہوئیں: %1</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved yet: the disk has not finished writing them.</source>
        <translation>%1 کے بعد کی آپ کی تبدیلیاں ابھی محفوظ نہیں ہوئیں: ڈسک نے انہیں لکھنا مکمل نہیں کیا۔</translation>
    </message>
    <message>
        <source>Your latest changes are not saved yet: the disk has not finished writing them.</source>
        <translation>آپ کی تازہ ترین تبدیلیاں ابھی محفوظ نہیں ہوئیں: ڈسک نے انہیں لکھنا مکمل نہیں کیا۔</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved: %2</source>
        <translation>%1 کے بعد کی آپ کی تبدیلیاں محفوظ نہیں ہوئیں: %2</translation>
    </message>
    <message>
        <source>Your latest changes are not saved: %1</source>
        <translation>آپ کی تازہ ترین تبدیلیاں محفوظ نہیں ہوئیں: %1</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is full.</source>
        <translation>بیک اپ محفوظ نہیں ہو سکا: وہ ڈسک بھری ہوئی ہے۔</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is full.</source>
        <translation>کاپی محفوظ نہیں ہو سکی: وہ ڈسک بھری ہوئی ہے۔</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is read-only.</source>
        <translation>بیک اپ محفوظ نہیں ہو سکا: وہ ڈسک صرف پڑھنے کے لیے ہے۔</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is read-only.</source>
        <translation>کاپی محفوظ نہیں ہو سکی: وہ ڈسک صرف پڑھنے کے لیے ہے۔</translation>
    </message>
    <message>
        <source>The backup could not be saved: that folder does not allow writing.</source>
        <translation>بیک اپ محفوظ نہیں ہو سکا: اس فولڈر میں لکھنے کی اجازت نہیں۔</translation>
    </message>
    <message>
        <source>The copy could not be saved: that folder does not allow writing.</source>
        <translation>کاپی محفوظ نہیں ہو سکی: اس فولڈر میں لکھنے کی اجازت نہیں۔</translation>
    </message>
    <message>
        <source>The backup could not be saved: a folder has that name.</source>
        <translation>بیک اپ محفوظ نہیں ہو سکا: اس نام کا ایک فولڈر موجود ہے۔</translation>
    </message>
    <message>
        <source>The copy could not be saved: a folder has that name.</source>
        <translation>کاپی محفوظ نہیں ہو سکی: اس نام کا ایک فولڈر موجود ہے۔</translation>
    </message>
    <message>
        <source>The backup could not be saved.</source>
        <translation>بیک اپ محفوظ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>کاپی محفوظ نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The backup could not be saved (%1).</source>
        <translation>بیک اپ محفوظ نہیں ہو سکا (%1)۔</translation>
    </message>
    <message>
        <source>The copy could not be saved (%1).</source>
        <translation>کاپی محفوظ نہیں ہو سکی (%1)۔</translation>
    </message>
    <message>
        <source>Your last changes before Qada Counter closed could not be saved.</source>
        <translation>Qada Counter بند ہونے سے پہلے آپ کی آخری تبدیلیاں محفوظ نہیں ہو سکیں۔</translation>
    </message>
    <message>
        <source>Your changes since %1 on %2 could not be saved before Qada Counter closed.</source>
        <translation>%2 کو %1 کے بعد کی آپ کی تبدیلیاں Qada Counter بند ہونے سے پہلے محفوظ نہیں ہو سکیں۔</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>فائل نہیں ملی۔</translation>
    </message>
    <message>
        <source>The file is too large to be a Qada Counter backup.</source>
        <translation>یہ فائل Qada Counter کا بیک اپ ہونے کے لیے بہت بڑی ہے۔</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>یہ ایک فولڈر ہے، بیک اپ فائل نہیں۔</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>آپ کو یہ فائل پڑھنے کی اجازت نہیں۔</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>فائل پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>فائل خالی ہے۔</translation>
    </message>
    <message>
        <source>The file is nested too deeply to be a Qada Counter backup.</source>
        <translation>اس فائل کی ساخت Qada Counter کا بیک اپ ہونے کے لیے حد سے زیادہ تہ در تہ ہے۔</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it is not JSON.</source>
        <translation>یہ فائل Qada Counter کا بیک اپ نہیں ہے: یہ JSON نہیں ہے۔</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it does not hold a set of named values.</source>
        <translation>یہ فائل Qada Counter کا بیک اپ نہیں ہے: اس میں نام دار قدروں کا مجموعہ موجود نہیں۔</translation>
    </message>
    <message>
        <source>The file holds no Qada Counter data.</source>
        <translation>اس فائل میں Qada Counter کا کوئی ڈیٹا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is not a file but a pipe, a socket or a device), so nothing you change is being saved. It is left as it is.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی (یہ فائل نہیں بلکہ پائپ، ساکٹ یا ڈیوائس ہے)، اس لیے آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی۔ اسے جوں کا توں چھوڑ دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Your data file could not be read: %1 Nothing you change is being saved, and the file is kept as it was.</source>
        <translation>آپ کی ڈیٹا فائل پڑھی نہیں جا سکی: %1 آپ کی کوئی تبدیلی محفوظ نہیں ہو رہی، اور فائل کو جوں کا توں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>The backup was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>بیک اپ محفوظ نہیں کیا گیا: Qada Counter وہاں اپنی فائلیں رکھتا ہے۔ براہ کرم کوئی اور جگہ چنیں۔</translation>
    </message>
    <message>
        <source>The copy was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>کاپی محفوظ نہیں کی گئی: Qada Counter وہاں اپنی فائلیں رکھتا ہے۔ براہ کرم کوئی اور جگہ چنیں۔</translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a socket or a device: it cannot be a backup.</source>
        <translation>یہ فائل نہیں بلکہ پائپ، ساکٹ یا ڈیوائس ہے: یہ بیک اپ نہیں ہو سکتا۔</translation>
    </message>
</context>
<context>
    <name>SnackbarHost</name>
    <message>
        <source>Ctrl+Z undoes it; F6 reaches the Undo button</source>
        <translation>Ctrl+Z سے کالعدم ہو جاتا ہے؛ F6 سے «واپس لیں» بٹن تک پہنچیں</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واپس لیں</translation>
    </message>
    <message>
        <source>Takes back: %1</source>
        <translation>واپس لیتا ہے: %1</translation>
    </message>
</context>
<context>
    <name>StartOverDialog</name>
    <message>
        <source>Start over?</source>
        <translation>نئے سرے سے شروع کریں؟</translation>
    </message>
    <message>
        <source>The counts and the history begin again from nothing. The file that could not be read is not deleted: it stays in the same folder, renamed to %1.</source>
        <translation>تعداد اور تاریخچہ دوبارہ صفر سے شروع ہوں گے۔ جو فائل پڑھی نہیں جا سکی وہ حذف نہیں ہوگی: وہ اسی فولڈر میں %1 کے نئے نام سے موجود رہے گی۔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Keeps the unreadable file under a new name and begins an empty one</source>
        <translation>ناقابلِ مطالعہ فائل کو نئے نام سے رکھتا ہے اور ایک خالی فائل شروع کرتا ہے</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>نئے سرے سے شروع کریں</translation>
    </message>
</context>
<context>
    <name>TextButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>دستیاب نہیں: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>دستیاب نہیں</translation>
    </message>
</context>
</TS>
