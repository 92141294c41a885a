<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Qada Counter</source>
        <translation>Qada Counter Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.</source>
        <translation>Kaydettiğiniz her şey bu bilgisayarda, tek bir dosyada kalır. Qada Counter hiçbir yere hiçbir şey göndermez.</translation>
    </message>
    <message>
        <source>Data file: %1</source>
        <translation>Veri dosyası: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>Klasör burada açılamadı. Klasörün yolu: %1</translation>
    </message>
    <message>
        <source>Licence: proprietary. © Qada Counter Project, all rights reserved.</source>
        <translation>Lisans: tescilli. © Qada Counter Project, tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Yolu kopyala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>AdvancedBaselineStep</name>
    <message>
        <source>From when to when were you inconsistent with prayers?</source>
        <translation>Namazlarınızı hangi tarihten hangi tarihe kadar düzenli kılmadınız?</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Başlangıç: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Bitiş: %1</translation>
    </message>
    <message>
        <source>Period Summary:</source>
        <translation>Dönem özeti:</translation>
    </message>
    <message>
        <source>• Duration: %1 days (%2 years)</source>
        <translation>• Süre: %1 gün (%2 yıl)</translation>
    </message>
    <message>
        <source>• Potential missed prayers: %1 (if completely inconsistent)</source>
        <translation>• Olası kaza namazı: %1 (hiç kılınmadıysa)</translation>
    </message>
</context>
<context>
    <name>AdvancedConsistencyStep</name>
    <message>
        <source>On average per week, how many times did you still pray each prayer?</source>
        <translation>Her vakti haftada ortalama kaç kez yine de kıldınız?</translation>
    </message>
    <message>
        <source>(0 = never, 7 = every day)</source>
        <translation>(0 = hiç, 7 = her gün)</translation>
    </message>
    <message>
        <source>%1/7 days per week</source>
        <translation>Haftada %1/7 gün</translation>
    </message>
    <message>
        <source>%1 days per week</source>
        <translation>Haftada %1 gün</translation>
    </message>
    <message>
        <source>Be honest with your estimates. Even partial consistency significantly reduces your qada count!</source>
        <translation>Tahminlerinizde dürüst olun. Kısmen de olsa kılınan namazlar kaza sayınızı önemli ölçüde azaltır!</translation>
    </message>
</context>
<context>
    <name>AdvancedEstimatorWidget</name>
    <message>
        <source>Baseline Duration</source>
        <translation>Temel dönem</translation>
    </message>
    <message>
        <source>Jumu&apos;ah Attendance</source>
        <translation>Cuma namazına katılım</translation>
    </message>
    <message>
        <source>Partial Consistency</source>
        <translation>Kısmi düzenlilik</translation>
    </message>
    <message>
        <source>Ramadan Exceptions</source>
        <translation>Ramazan istisnaları</translation>
    </message>
    <message>
        <source>Review &amp; Calculate</source>
        <translation>Gözden geçir ve hesapla</translation>
    </message>
    <message>
        <source>Start date must be before end date</source>
        <translation>Başlangıç tarihi bitiş tarihinden önce olmalı</translation>
    </message>
    <message>
        <source>End date must be after start date</source>
        <translation>Bitiş tarihi başlangıç tarihinden sonra olmalı</translation>
    </message>
    <message>
        <source>Advanced Estimator</source>
        <translation>Gelişmiş hesaplama</translation>
    </message>
    <message>
        <source>Detailed 4-step calculation for accurate estimates</source>
        <translation>Doğru tahmin için 4 adımlı ayrıntılı hesaplama</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Adım %1 / %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Adım %1 / %2: %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Sonraki adım</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
</context>
<context>
    <name>AdvancedJumuahStep</name>
    <message>
        <source>Did you usually attend Jumu&apos;ah (Friday prayers) during this period?</source>
        <translation>Bu dönemde genellikle Cuma namazına gider miydiniz?</translation>
    </message>
    <message>
        <source>Yes, I attended Jumu&apos;ah most weeks</source>
        <translation>Evet, çoğu hafta Cuma namazına gittim</translation>
    </message>
    <message>
        <source>This will reduce your Dhuhr qada count</source>
        <translation>Bu, Öğle kaza sayınızı azaltır</translation>
    </message>
    <message>
        <source>No, I rarely/never attended Jumu&apos;ah</source>
        <translation>Hayır, Cuma namazına nadiren gittim/hiç gitmedim</translation>
    </message>
    <message>
        <source>Full Dhuhr count will be maintained</source>
        <translation>Öğle sayısı eksiksiz korunur</translation>
    </message>
    <message>
        <source>Jumu&apos;ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won&apos;t count as missed.

Note: For estimation, we assume about 80% Friday attendance when you select Yes. You can always refine counts on the review screen.</source>
        <translation>Cuma günleri Cuma namazı Öğle namazının yerine geçer. Cuma namazına gittiyseniz o günlerin Öğle namazları kaza sayılmaz.

Not: Tahmin için, Evet&apos;i seçtiğinizde Cuma namazına yaklaşık yüzde 80 katılım varsayıyoruz. Sayıları gözden geçirme ekranında her zaman düzeltebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>AdvancedRamadanStep</name>
    <message>
        <source>Consistent Ramadan Years</source>
        <translation>Düzenli kıldığınız Ramazanlar</translation>
    </message>
    <message>
        <source>Were you consistent during Ramadan in any of these years?</source>
        <translation>Bu yıllardan herhangi birinin Ramazan ayında namazlarınızı düzenli kıldınız mı?</translation>
    </message>
    <message>
        <source>Great! Ramadan days in your period: %1. Prayers this takes off your total, beyond what your weekly answers already count: %2.</source>
        <translation>Harika! Döneminizdeki Ramazan günleri: %1. Bunun, haftalık cevaplarınızın zaten saydıklarının ötesinde toplamınızdan düştüğü namaz sayısı: %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedReviewStep</name>
    <message>
        <source>Review Your Advanced Estimate</source>
        <translation>Gelişmiş tahmininizi gözden geçirin</translation>
    </message>
    <message>
        <source>Calculation Summary:</source>
        <translation>Hesaplama özeti:</translation>
    </message>
    <message>
        <source>Period: %1 days (%2 years)</source>
        <translation>Dönem: %1 gün (%2 yıl)</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: Yes</source>
        <translation>Cuma namazına katılım: Evet</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: No</source>
        <translation>Cuma namazına katılım: Hayır</translation>
    </message>
    <message>
        <source>Note: For estimation, we assume about 80% Friday attendance. You can refine counts below.</source>
        <translation>Not: Tahmin için Cuma namazına yaklaşık yüzde 80 katılım varsayıyoruz. Sayıları aşağıda düzeltebilirsiniz.</translation>
    </message>
    <message>
        <source>Consistent Ramadan years: %1</source>
        <translation>Düzenli Ramazan yılları: %1</translation>
    </message>
    <message>
        <source>Estimated Missed Prayers:</source>
        <translation>Tahmini kaza namazları:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>no count refined</source>
        <translation>elle düzeltilen sayı yok</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Toplam:</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional):</source>
        <translation>Günlük tempo (isteğe bağlı):</translation>
    </message>
    <message>
        <source>Daily pace</source>
        <translation>Günlük tempo</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>Günde %1 namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/gün</translation>
    </message>
    <message>
        <source>Estimated completion: %1 days (%2 months)</source>
        <translation>Tahmini bitiş: %1 gün (%2 ay)</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>Back up…</source>
        <translation>Yedekle…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Geri yükle…</translation>
    </message>
    <message>
        <source>Export history as CSV…</source>
        <translation>Geçmişi CSV olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Yazı boyutu</translation>
    </message>
    <message>
        <source>About Qada Counter</source>
        <translation>Qada Counter Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Rakamlar</translation>
    </message>
</context>
<context>
    <name>CalendarMath</name>
    <message>
        <source>%1, %2 %3</source>
        <comment>short weekday, short month, day</comment>
        <translation>%3 %2 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <comment>weekday, month, day, year</comment>
        <translation>%3 %2 %4 %1</translation>
    </message>
</context>
<context>
    <name>ClearAnalyticsDialog</name>
    <message>
        <source>Clear Analytics Data</source>
        <translation>İstatistikleri temizle</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.</source>
        <translation>Tüm namaz istatistiklerini temizlemek istediğinizden emin misiniz? Hemen ardından çıkan mesajdan bunu geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Erases every recorded completion</source>
        <translation>Kaydedilen tüm kılınmış namazları siler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>DataFileBanner</name>
    <message>
        <source>Data file: %1</source>
        <translation>Veri dosyası: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Dosya: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>Klasör burada açılamadı. Klasörün yolu: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copies the folder&apos;s path</source>
        <translation>Klasörün yolunu kopyalar</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Baştan başla</translation>
    </message>
    <message>
        <source>Started over. The unreadable file is kept as %1</source>
        <translation>Baştan başlandı. Okunamayan dosya şu adla saklandı: %1</translation>
    </message>
</context>
<context>
    <name>DataFileStatus</name>
    <message>
        <source>Qada Counter has your data open in another window</source>
        <translation>Qada Counter verilerinizi başka bir pencerede açık tutuyor</translation>
    </message>
    <message>
        <source>your data folder could not be locked against a second window</source>
        <translation>veri klasörünüz ikinci bir pencereye karşı kilitlenemedi</translation>
    </message>
    <message>
        <source>your counts are still being read</source>
        <translation>sayılarınız hâlâ okunuyor</translation>
    </message>
    <message>
        <source>your data file could not be read</source>
        <translation>veri dosyanız okunamadı</translation>
    </message>
    <message>
        <source>Qada Counter has your data open in another window that does not answer, so nothing you change here is saved. Close the other window, then press Try again.</source>
        <translation>Qada Counter verilerinizi yanıt vermeyen başka bir pencerede açık tutuyor; burada yaptığınız hiçbir değişiklik kaydedilmiyor. Diğer pencereyi kapatın, ardından Tekrar dene&apos;ye basın.</translation>
    </message>
    <message>
        <source>Your data folder could not be locked against a second Qada Counter window, so your data is shown but nothing you change is saved.</source>
        <translation>Veri klasörünüz ikinci bir Qada Counter penceresine karşı kilitlenemedi; verileriniz gösteriliyor ancak yaptığınız hiçbir değişiklik kaydedilmiyor.</translation>
    </message>
    <message>
        <source>Please enter where to save the copy.</source>
        <translation>Lütfen kopyanın nereye kaydedileceğini girin.</translation>
    </message>
    <message>
        <source>A copy was saved to %1</source>
        <translation>Kopya şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>A file named %1 is already there. Replace it?</source>
        <translation>Orada %1 adında bir dosya zaten var. Değiştirilsin mi?</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Tarih seçin</translation>
    </message>
    <message>
        <source>Selected date: %1</source>
        <translation>Seçilen tarih: %1</translation>
    </message>
    <message>
        <source>%1, back to the days</source>
        <translation>%1, günlere dön</translation>
    </message>
    <message>
        <source>%1, choose the year</source>
        <translation>%1, yılı seçin</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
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
        <translation>Elle giriş</translation>
    </message>
    <message>
        <source>Enter the number of days you want to set for all prayers.</source>
        <translation>Tüm vakitler için ayarlamak istediğiniz gün sayısını girin.</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>Gün sayısı</translation>
    </message>
    <message>
        <source>This will set the same count for all 5 prayers</source>
        <translation>Bu, 5 vaktin hepsine aynı sayıyı ayarlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
</context>
<context>
    <name>MonthlyAnalytics</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>MyAppState</name>
    <message>
        <source>%1 marked done ×%2</source>
        <translation>%1 kılındı olarak işaretlendi ×%2</translation>
    </message>
    <message>
        <source>%1 marked done</source>
        <translation>%1 kılındı olarak işaretlendi</translation>
    </message>
    <message>
        <source>All prayers set to %1</source>
        <translation>Tüm namazlar %1 olarak ayarlandı</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <translation>%1, %2 olarak ayarlandı</translation>
    </message>
    <message>
        <source>Please enter where to save the backup.</source>
        <translation>Lütfen yedeğin nereye kaydedileceğini girin.</translation>
    </message>
    <message>
        <source>Backed up to %1</source>
        <translation>Şuraya yedeklendi: %1</translation>
    </message>
    <message>
        <source>Please enter which backup to restore.</source>
        <translation>Lütfen hangi yedeğin geri yükleneceğini girin.</translation>
    </message>
    <message>
        <source>This backup was saved on %1/%2/%3 at %4:%5. </source>
        <translation>Bu yedek %1/%2/%3 tarihinde saat %4:%5&apos;te kaydedildi. </translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Yedek geri yüklendi</translation>
    </message>
    <message>
        <source>Please enter where to save the history.</source>
        <translation>Lütfen geçmişin nereye kaydedileceğini girin.</translation>
    </message>
    <message>
        <source>History exported to %1</source>
        <translation>Geçmiş şuraya aktarıldı: %1</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Geçmiş dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>The history was not exported: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>Geçmiş dışa aktarılmadı: Qada Counter kendi dosyalarını orada tutuyor. Lütfen başka bir yer seçin.</translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message numerus="yes">
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation>
            <numerusform>Kaza tahmini uygulandı! Toplam: %1 namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Save the backup as</source>
        <translation>Yedeği farklı kaydet</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file to keep somewhere safe or to take to another computer.</source>
        <translation>Kaydettiğiniz her şey, güvenli bir yerde saklamak ya da başka bir bilgisayara taşımak için tek bir dosyada.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Geri yükle…</translation>
    </message>
    <message>
        <source>Backup file</source>
        <translation>Yedek dosyası</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).</source>
        <translation>Sizin aldığınız bir yedek ya da Qada Counter&apos;ın kendiliğinden tuttuğu kopyalardan biri (en yenileri aşağıda).</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself.</source>
        <translation>Sizin aldığınız bir yedek ya da Qada Counter&apos;ın kendiliğinden tuttuğu kopyalardan biri.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Geçmişi dışa aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Save the CSV file as</source>
        <translation>CSV dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>Every recorded day and each month&apos;s count per prayer, in a file a spreadsheet opens.</source>
        <translation>Kaydedilen her gün ve her ayın vakit başına sayısı, bir hesap tablosu programının açabileceği bir dosyada.</translation>
    </message>
    <message>
        <source>Remaining Prayers</source>
        <translation>Kalan kaza namazları</translation>
    </message>
    <message>
        <source>Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.</source>
        <translation>Kaza namazlarınızı tahmin etmek için Akıllı Hesaplayıcı ile başlayın ya da sayıları Elle giriş ile ayarlayın.</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Elle giriş</translation>
    </message>
    <message>
        <source>Smart Calculator</source>
        <translation>Akıllı Hesaplayıcı</translation>
    </message>
    <message>
        <source>View Analytics</source>
        <translation>İstatistikleri gör</translation>
    </message>
    <message>
        <source>Loading your counts…</source>
        <translation>Sayılarınız yükleniyor…</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Uygulama menüsü</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>NamedScrollBar</name>
    <message>
        <source>Scroll position</source>
        <translation>Kaydırma konumu</translation>
    </message>
</context>
<context>
    <name>OutlinedButton</name>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>PaceAnalyticsWidget</name>
    <message>
        <source>You&apos;re speeding up! (+%1 prayers/day)</source>
        <translation>Hızlanıyorsunuz! (günde +%1 namaz)</translation>
    </message>
    <message>
        <source>You&apos;re slowing down (%1 prayers/day)</source>
        <translation>Yavaşlıyorsunuz (günde %1 namaz)</translation>
    </message>
    <message>
        <source>Your pace is steady</source>
        <translation>Temponuz sabit</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 yıl</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 ay</translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/gün</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/hafta</translation>
    </message>
    <message>
        <source>Goal Progress &amp; Pace Analysis</source>
        <translation>Hedef ilerlemesi ve tempo analizi</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Mevcut ilerleme</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Kılınan</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Kalan</translation>
    </message>
    <message>
        <source>Total Goal</source>
        <translation>Toplam hedef</translation>
    </message>
    <message>
        <source>Pace Analysis</source>
        <translation>Tempo analizi</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Son 30 gün</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Tüm zamanlar</translation>
    </message>
    <message>
        <source>Completion Estimates</source>
        <translation>Bitiş tahminleri</translation>
    </message>
    <message>
        <source>At last week&apos;s pace</source>
        <translation>Geçen haftanın temposuyla</translation>
    </message>
    <message>
        <source>At last month&apos;s pace</source>
        <translation>Geçen ayın temposuyla</translation>
    </message>
    <message>
        <source>At current average pace</source>
        <translation>Şu anki ortalama tempoyla</translation>
    </message>
    <message>
        <source>Start completing prayers to see completion estimates</source>
        <translation>Bitiş tahminlerini görmek için kaza namazı kılmaya başlayın</translation>
    </message>
    <message>
        <source>Recommended Pace</source>
        <translation>Önerilen tempo</translation>
    </message>
    <message>
        <source>🎉 Congratulations! You&apos;ve reached your goal!</source>
        <translation>🎉 Tebrikler! Hedefinize ulaştınız!</translation>
    </message>
    <message>
        <source>To finish in 6 months</source>
        <translation>6 ayda bitirmek için</translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation>Günde %1 namaz</translation>
    </message>
    <message>
        <source>To finish in 1 year</source>
        <translation>1 yılda bitirmek için</translation>
    </message>
    <message>
        <source>Each pace counts only the days on which prayers were made up: %1 of the last 7 days, %2 of the last 30, %3 in all.</source>
        <translation>Her tempo yalnızca kaza namazı kılınan günleri sayar: son 7 günün %1 günü, son 30 günün %2 günü, toplamda %3 gün.</translation>
    </message>
    <message>
        <source>Counting every day, the rate kept is %1/day over the last 7 days, %2/day over the last 30 and %3/day since your first prayer made up.</source>
        <translation>Her gün sayıldığında tutturulan tempo son 7 günde %1/gün, son 30 günde %2/gün ve kıldığınız ilk kaza namazından bu yana %3/gün.</translation>
    </message>
    <message>
        <source>At the rate kept since you began</source>
        <translation>Başladığınızdan beri tutturulan tempoyla</translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Puts this file in the field</source>
        <translation>Bu dosyayı alana yazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PlainIconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>Prayer</name>
    <message>
        <source>F</source>
        <comment>initial of Fajr</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <comment>initial of Dhuhr</comment>
        <translation>Ö</translation>
    </message>
    <message>
        <source>A</source>
        <comment>initial of Asr</comment>
        <translation>İ</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of Maghrib</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>I</source>
        <comment>initial of Isha</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Sabah</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsDialog</name>
    <message>
        <source>Prayer Analytics</source>
        <translation>Namaz istatistikleri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsService</name>
    <message>
        <source>Some of your history could not be read as it was stored and has been left out. The data file as it was is kept among the automatic copies as %1.</source>
        <translation>Geçmişinizin bir kısmı kaydedildiği biçimiyle okunamadı ve dışarıda bırakıldı. Veri dosyasının önceki hâli otomatik kopyalar arasında %1 adıyla saklanıyor.</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message>
        <source>Analytics data cleared</source>
        <translation>İstatistikler temizlendi</translation>
    </message>
    <message>
        <source>Prayer Analytics</source>
        <translation>Namaz istatistikleri</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>%1, choose a month</source>
        <translation>%1, bir ay seçin</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>no later month to show</source>
        <translation>gösterilecek sonraki ay yok</translation>
    </message>
    <message>
        <source>Total Prayers</source>
        <translation>Toplam namaz</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Tamamlanma</translation>
    </message>
    <message>
        <source>Best Prayer</source>
        <translation>En iyi vakit</translation>
    </message>
    <message>
        <source>Individual Prayer Stats</source>
        <translation>Vakit bazında istatistikler</translation>
    </message>
    <message>
        <source>Clear Analytics Data</source>
        <translation>İstatistikleri temizle</translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Edit %1 count</source>
        <translation>%1 sayısını düzenle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>İşaretle</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Select %1, %2 left</source>
        <translation>İşaretle: %1, %2 kaldı</translation>
    </message>
    <message>
        <source>%1 done, %2 left</source>
        <translation>%1 kılındı, %2 kaldı</translation>
    </message>
    <message>
        <source>no %1 prayers left</source>
        <translation>kaza edilecek %1 namazı kalmadı</translation>
    </message>
    <message>
        <source>Select %1, count unknown</source>
        <translation>İşaretle: %1, sayı bilinmiyor</translation>
    </message>
</context>
<context>
    <name>PrayerCountDialog</name>
    <message>
        <source>Edit %1 count</source>
        <translation>%1 sayısını düzenle</translation>
    </message>
    <message>
        <source>Enter the number of %1 prayers you still have to make up.</source>
        <translation>Hâlâ kaza etmeniz gereken %1 namazı sayısını girin.</translation>
    </message>
    <message>
        <source>Number of prayers</source>
        <translation>Namaz sayısı</translation>
    </message>
    <message>
        <source>This will set the count for %1 only</source>
        <translation>Bu, yalnızca %1 vaktinin sayısını ayarlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message numerus="yes">
        <source>%1: %2 prayers</source>
        <translation>
            <numerusform>%1: %2 namaz</numerusform>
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
        <translation>Kaza namazı hesaplayıcı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Way of estimating</source>
        <translation>Tahmin yöntemi</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Hızlı başlangıç</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message>
        <source>Your Qada Estimate</source>
        <translation>Kaza tahmininiz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Estimate details</source>
        <translation>Tahmin ayrıntıları</translation>
    </message>
    <message>
        <source>Total Missed Prayers</source>
        <translation>Toplam kaza namazı</translation>
    </message>
    <message>
        <source>Breakdown by Prayer</source>
        <translation>Vakitlere göre dağılım</translation>
    </message>
    <message>
        <source>Completion Estimate</source>
        <translation>Bitiş tahmini</translation>
    </message>
    <message numerus="yes">
        <source>Daily pace: %1 prayers</source>
        <translation>
            <numerusform>Günlük tempo: %1 namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated days: %1</source>
        <translation>Tahmini gün sayısı: %1</translation>
    </message>
    <message>
        <source>Target date: %1</source>
        <translation>Hedef tarih: %1</translation>
    </message>
    <message>
        <source>💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!</source>
        <translation>💡 Unutmayın: Bu bir tahmindir. Temponuzu gerektiği gibi ayarlayın ve istikrarlı olun!</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message>
        <source>Quick Start (Simple estimation)</source>
        <translation>Hızlı başlangıç (basit tahmin)</translation>
    </message>
    <message>
        <source>Advanced Estimator (Detailed calculation)</source>
        <translation>Gelişmiş hesaplama (ayrıntılı hesap)</translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation>Hesaplandı: %1</translation>
    </message>
    <message>
        <source>Use This Estimate</source>
        <translation>Bu tahmini kullan</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Yeniden hesapla</translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message>
        <source>Please enter a valid number of days</source>
        <translation>Lütfen geçerli bir gün sayısı girin</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Hızlı başlangıç</translation>
    </message>
    <message>
        <source>Simple &amp; fast estimation for getting started</source>
        <translation>Başlamak için basit ve hızlı tahmin</translation>
    </message>
    <message>
        <source>Period of Inconsistency</source>
        <translation>Düzensiz dönem</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Sayı girin</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message numerus="yes">
        <source>≈ %1 days total</source>
        <translation>
            <numerusform>≈ toplam %1 gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional)</source>
        <translation>Günlük tempo (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Prayers per day</source>
        <translation>Günlük namaz sayısı</translation>
    </message>
    <message>
        <source>How many qada prayers daily?</source>
        <translation>Günde kaç kaza namazı?</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>Günde %1 namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick Estimate Preview</source>
        <translation>Hızlı tahmin önizlemesi</translation>
    </message>
    <message>
        <source>Total missed prayers: %1</source>
        <translation>Toplam kaza namazı: %1</translation>
    </message>
    <message>
        <source>Each prayer type: %1</source>
        <translation>Her vakit: %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated completion: %1 days</source>
        <translation>
            <numerusform>Tahmini bitiş: %1 gün</numerusform>
        </translation>
    </message>
    <message>
        <source>💡 You can refine individual counts after calculation</source>
        <translation>💡 Hesaplamadan sonra her vaktin sayısını ayrıca düzeltebilirsiniz</translation>
    </message>
    <message>
        <source>Calculate Quick Estimate</source>
        <translation>Hızlı tahmini hesapla</translation>
    </message>
    <message>
        <source>Unavailable until a number is entered</source>
        <translation>Bir sayı girilene kadar kullanılamaz</translation>
    </message>
</context>
<context>
    <name>QuitQuestionDialog</name>
    <message>
        <source>Your changes are not saved</source>
        <translation>Değişiklikleriniz kaydedilmedi</translation>
    </message>
    <message>
        <source>Save the copy as</source>
        <translation>Kopyayı farklı kaydet</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file</source>
        <translation>Kaydettiğiniz her şey, tek bir dosyada</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Writes your changes again, and closes once they are saved</source>
        <translation>Değişikliklerinizi yeniden yazar ve kaydedilince kapanır</translation>
    </message>
    <message>
        <source>Save a copy elsewhere…</source>
        <translation>Başka bir yere kopya kaydet…</translation>
    </message>
    <message>
        <source>Saves everything you have recorded to a file you choose</source>
        <translation>Kaydettiğiniz her şeyi seçtiğiniz bir dosyaya kaydeder</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save copy</source>
        <translation>Kopyayı kaydet</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>ReviewCountRow</name>
    <message>
        <source>Decrease %1 count</source>
        <translation>%1 sayısını azalt</translation>
    </message>
    <message>
        <source>the count is 0</source>
        <translation>sayı 0</translation>
    </message>
    <message>
        <source>%1 count</source>
        <translation>%1 sayısı</translation>
    </message>
    <message>
        <source>refined by hand</source>
        <translation>elle düzeltildi</translation>
    </message>
    <message>
        <source>Increase %1 count</source>
        <translation>%1 sayısını artır</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>The count of %1 in the file is not a whole number from 0 to %2.</source>
        <translation>Dosyadaki %1 sayısı 0 ile %2 arasında bir tam sayı değil.</translation>
    </message>
    <message>
        <source>The number of days in the file is not a whole number from 0 to %1.</source>
        <translation>Dosyadaki gün sayısı 0 ile %1 arasında bir tam sayı değil.</translation>
    </message>
    <message>
        <source>The history of %1 in the file cannot be read.</source>
        <translation>Dosyadaki %1 geçmişi okunamıyor.</translation>
    </message>
    <message>
        <source>The daily history in the file cannot be read.</source>
        <translation>Dosyadaki günlük geçmiş okunamıyor.</translation>
    </message>
    <message>
        <source>no history</source>
        <translation>boş geçmiş</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days of history</source>
        <translation>
            <numerusform>%Ln günlük geçmiş</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months of history</source>
        <translation>
            <numerusform>%Ln aylık geçmiş</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years of history</source>
        <translation>
            <numerusform>%Ln yıllık geçmiş</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prayers left</source>
        <translation>
            <numerusform>kalan %Ln namaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace %1 and %2 with %3 and %4?</source>
        <translation>Şu anki %1 ve %2, yedekteki %3 ve %4 ile değiştirilsin mi?</translation>
    </message>
    <message>
        <source>there is no folder to keep the data file in.</source>
        <translation>veri dosyasının tutulacağı bir klasör yok.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>disk dolu.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>disk salt okunur.</translation>
    </message>
    <message>
        <source>the data folder does not allow writing.</source>
        <translation>veri klasörü yazmaya izin vermiyor.</translation>
    </message>
    <message>
        <source>a folder is in the place of the data file.</source>
        <translation>veri dosyasının yerinde bir klasör var.</translation>
    </message>
    <message>
        <source>the data file does not allow changes.</source>
        <translation>veri dosyası değişikliğe izin vermiyor.</translation>
    </message>
    <message>
        <source>the data file %1 does not allow changes.</source>
        <translation>%1 adlı veri dosyası değişikliğe izin vermiyor.</translation>
    </message>
    <message>
        <source>the data file could not be written.</source>
        <translation>veri dosyasına yazılamadı.</translation>
    </message>
    <message>
        <source>the data file could not be written (%1).</source>
        <translation>veri dosyasına yazılamadı (%1).</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is nested too deeply), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı (iç içe yapısı çok derin); yaptığınız hiçbir değişiklik kaydedilmiyor. Dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>Your data file could not be read (a folder is in its place), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı (yerinde bir klasör var); yaptığınız hiçbir değişiklik kaydedilmiyor. Dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>Your data file could not be read (reading it is not allowed), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı (okunmasına izin verilmiyor); yaptığınız hiçbir değişiklik kaydedilmiyor. Dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is too large), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı (çok büyük); yaptığınız hiçbir değişiklik kaydedilmiyor. Dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is a link to a file that does not exist), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı (var olmayan bir dosyaya giden bir bağlantı); yaptığınız hiçbir değişiklik kaydedilmiyor. Dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>Your data file could not be read, so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı; yaptığınız hiçbir değişiklik kaydedilmiyor. Dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>Changes since %1 are not saved: %2</source>
        <translation>Saat %1 sonrasında yapılan değişiklikler kaydedilmedi: %2</translation>
    </message>
    <message>
        <source>Changes are not saved: %1</source>
        <translation>Değişiklikler kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved yet: the disk has not finished writing them.</source>
        <translation>Saat %1 sonrasında yaptığınız değişiklikler henüz kaydedilmedi: disk onları yazmayı bitirmedi.</translation>
    </message>
    <message>
        <source>Your latest changes are not saved yet: the disk has not finished writing them.</source>
        <translation>Son değişiklikleriniz henüz kaydedilmedi: disk onları yazmayı bitirmedi.</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved: %2</source>
        <translation>Saat %1 sonrasında yaptığınız değişiklikler kaydedilmedi: %2</translation>
    </message>
    <message>
        <source>Your latest changes are not saved: %1</source>
        <translation>Son değişiklikleriniz kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is full.</source>
        <translation>Yedek kaydedilemedi: o disk dolu.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is full.</source>
        <translation>Kopya kaydedilemedi: o disk dolu.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is read-only.</source>
        <translation>Yedek kaydedilemedi: o disk salt okunur.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is read-only.</source>
        <translation>Kopya kaydedilemedi: o disk salt okunur.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that folder does not allow writing.</source>
        <translation>Yedek kaydedilemedi: o klasör yazmaya izin vermiyor.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that folder does not allow writing.</source>
        <translation>Kopya kaydedilemedi: o klasör yazmaya izin vermiyor.</translation>
    </message>
    <message>
        <source>The backup could not be saved: a folder has that name.</source>
        <translation>Yedek kaydedilemedi: bu adda bir klasör var.</translation>
    </message>
    <message>
        <source>The copy could not be saved: a folder has that name.</source>
        <translation>Kopya kaydedilemedi: bu adda bir klasör var.</translation>
    </message>
    <message>
        <source>The backup could not be saved.</source>
        <translation>Yedek kaydedilemedi.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>Kopya kaydedilemedi.</translation>
    </message>
    <message>
        <source>The backup could not be saved (%1).</source>
        <translation>Yedek kaydedilemedi (%1).</translation>
    </message>
    <message>
        <source>The copy could not be saved (%1).</source>
        <translation>Kopya kaydedilemedi (%1).</translation>
    </message>
    <message>
        <source>Your last changes before Qada Counter closed could not be saved.</source>
        <translation>Qada Counter kapanmadan önceki son değişiklikleriniz kaydedilemedi.</translation>
    </message>
    <message>
        <source>Your changes since %1 on %2 could not be saved before Qada Counter closed.</source>
        <translation>%2 tarihinde saat %1 sonrasında yaptığınız değişiklikler Qada Counter kapanmadan önce kaydedilemedi.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>Dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The file is too large to be a Qada Counter backup.</source>
        <translation>Dosya, bir Qada Counter yedeği olamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Bu bir klasör, yedek dosyası değil.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Dosyayı okuma izniniz yok.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Dosya okunamadı.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>The file is nested too deeply to be a Qada Counter backup.</source>
        <translation>Dosyanın iç içe yapısı, bir Qada Counter yedeği olamayacak kadar derin.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it is not JSON.</source>
        <translation>Dosya bir Qada Counter yedeği değil: JSON biçiminde değil.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it does not hold a set of named values.</source>
        <translation>Dosya bir Qada Counter yedeği değil: adlandırılmış değerlerden oluşan bir küme içermiyor.</translation>
    </message>
    <message>
        <source>The file holds no Qada Counter data.</source>
        <translation>Dosyada Qada Counter verisi yok.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is not a file but a pipe, a socket or a device), so nothing you change is being saved. It is left as it is.</source>
        <translation>Veri dosyanız okunamadı (bir dosya değil; bir boru, soket ya da aygıt); yaptığınız hiçbir değişiklik kaydedilmiyor. Olduğu gibi bırakılıyor.</translation>
    </message>
    <message>
        <source>Your data file could not be read: %1 Nothing you change is being saved, and the file is kept as it was.</source>
        <translation>Veri dosyanız okunamadı: %1 Yaptığınız hiçbir değişiklik kaydedilmiyor ve dosya olduğu gibi korunuyor.</translation>
    </message>
    <message>
        <source>The backup was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>Yedek kaydedilmedi: Qada Counter kendi dosyalarını orada tutuyor. Lütfen başka bir yer seçin.</translation>
    </message>
    <message>
        <source>The copy was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>Kopya kaydedilmedi: Qada Counter kendi dosyalarını orada tutuyor. Lütfen başka bir yer seçin.</translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a socket or a device: it cannot be a backup.</source>
        <translation>Bu bir dosya değil; bir boru, soket ya da aygıt: yedek olamaz.</translation>
    </message>
</context>
<context>
    <name>SnackbarHost</name>
    <message>
        <source>Ctrl+Z undoes it; F6 reaches the Undo button</source>
        <translation>Ctrl+Z ile geri alınır; F6 Geri al düğmesine götürür</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Takes back: %1</source>
        <translation>Geri alır: %1</translation>
    </message>
</context>
<context>
    <name>StartOverDialog</name>
    <message>
        <source>Start over?</source>
        <translation>Baştan başlansın mı?</translation>
    </message>
    <message>
        <source>The counts and the history begin again from nothing. The file that could not be read is not deleted: it stays in the same folder, renamed to %1.</source>
        <translation>Sayılar ve geçmiş sıfırdan yeniden başlar. Okunamayan dosya silinmez: aynı klasörde, yeni adıyla kalır: %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Keeps the unreadable file under a new name and begins an empty one</source>
        <translation>Okunamayan dosyayı yeni bir adla saklar ve boş bir dosyayla başlar</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Baştan başla</translation>
    </message>
</context>
<context>
    <name>TextButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
</TS>
