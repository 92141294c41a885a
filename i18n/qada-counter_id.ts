<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Qada Counter</source>
        <translation>Tentang Qada Counter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.</source>
        <translation>Semua yang Anda catat tetap berada di komputer ini, dalam satu berkas. Qada Counter tidak mengirim apa pun ke mana pun.</translation>
    </message>
    <message>
        <source>Data file: %1</source>
        <translation>Berkas data: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>Folder tidak dapat dibuka di sini. Jalurnya adalah %1</translation>
    </message>
    <message>
        <source>Licence: proprietary. © Qada Counter Project, all rights reserved.</source>
        <translation>Lisensi: proprietary. © Qada Counter Project, hak cipta dilindungi undang-undang.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Salin jalur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>AdvancedBaselineStep</name>
    <message>
        <source>From when to when were you inconsistent with prayers?</source>
        <translation>Dari kapan sampai kapan salat Anda tidak teratur?</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Dari: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Sampai: %1</translation>
    </message>
    <message>
        <source>Period Summary:</source>
        <translation>Ringkasan periode:</translation>
    </message>
    <message>
        <source>• Duration: %1 days (%2 years)</source>
        <translation>• Durasi: %1 hari (%2 tahun)</translation>
    </message>
    <message>
        <source>• Potential missed prayers: %1 (if completely inconsistent)</source>
        <translation>• Kemungkinan salat yang terlewat: %1 (jika sama sekali tidak salat)</translation>
    </message>
</context>
<context>
    <name>AdvancedConsistencyStep</name>
    <message>
        <source>On average per week, how many times did you still pray each prayer?</source>
        <translation>Rata-rata per minggu, berapa kali Anda tetap mengerjakan setiap salat?</translation>
    </message>
    <message>
        <source>(0 = never, 7 = every day)</source>
        <translation>(0 = tidak pernah, 7 = setiap hari)</translation>
    </message>
    <message>
        <source>%1/7 days per week</source>
        <translation>%1/7 hari per minggu</translation>
    </message>
    <message>
        <source>%1 days per week</source>
        <translation>%1 hari per minggu</translation>
    </message>
    <message>
        <source>Be honest with your estimates. Even partial consistency significantly reduces your qada count!</source>
        <translation>Jujurlah dalam memperkirakan. Salat yang dikerjakan sebagian pun sangat mengurangi jumlah utang salat Anda!</translation>
    </message>
</context>
<context>
    <name>AdvancedEstimatorWidget</name>
    <message>
        <source>Baseline Duration</source>
        <translation>Periode dasar</translation>
    </message>
    <message>
        <source>Jumu&apos;ah Attendance</source>
        <translation>Kehadiran salat Jumat</translation>
    </message>
    <message>
        <source>Partial Consistency</source>
        <translation>Keteraturan sebagian</translation>
    </message>
    <message>
        <source>Ramadan Exceptions</source>
        <translation>Pengecualian Ramadan</translation>
    </message>
    <message>
        <source>Review &amp; Calculate</source>
        <translation>Tinjau &amp; hitung</translation>
    </message>
    <message>
        <source>Start date must be before end date</source>
        <translation>Tanggal mulai harus sebelum tanggal akhir</translation>
    </message>
    <message>
        <source>End date must be after start date</source>
        <translation>Tanggal akhir harus setelah tanggal mulai</translation>
    </message>
    <message>
        <source>Advanced Estimator</source>
        <translation>Perkiraan lanjutan</translation>
    </message>
    <message>
        <source>Detailed 4-step calculation for accurate estimates</source>
        <translation>Perhitungan rinci 4 langkah untuk perkiraan yang akurat</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Langkah %1 dari %2</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Langkah %1 dari %2: %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Langkah berikutnya</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hitung</translation>
    </message>
</context>
<context>
    <name>AdvancedJumuahStep</name>
    <message>
        <source>Did you usually attend Jumu&apos;ah (Friday prayers) during this period?</source>
        <translation>Apakah Anda biasanya menghadiri salat Jumat selama periode ini?</translation>
    </message>
    <message>
        <source>Yes, I attended Jumu&apos;ah most weeks</source>
        <translation>Ya, saya menghadiri salat Jumat hampir setiap minggu</translation>
    </message>
    <message>
        <source>This will reduce your Dhuhr qada count</source>
        <translation>Ini akan mengurangi jumlah qada Zuhur Anda</translation>
    </message>
    <message>
        <source>No, I rarely/never attended Jumu&apos;ah</source>
        <translation>Tidak, saya jarang/tidak pernah menghadiri salat Jumat</translation>
    </message>
    <message>
        <source>Full Dhuhr count will be maintained</source>
        <translation>Jumlah Zuhur tetap dihitung penuh</translation>
    </message>
    <message>
        <source>Jumu&apos;ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won&apos;t count as missed.

Note: For estimation, we assume about 80% Friday attendance when you select Yes. You can always refine counts on the review screen.</source>
        <translation>Salat Jumat menggantikan salat Zuhur pada hari Jumat. Jika Anda menghadirinya, salat Zuhur tersebut tidak dihitung sebagai terlewat.

Catatan: Untuk perkiraan, kami menganggap kehadiran salat Jumat sekitar 80% jika Anda memilih Ya. Anda selalu dapat menyesuaikan jumlahnya di layar tinjauan.</translation>
    </message>
</context>
<context>
    <name>AdvancedRamadanStep</name>
    <message>
        <source>Consistent Ramadan Years</source>
        <translation>Tahun Ramadan yang teratur</translation>
    </message>
    <message>
        <source>Were you consistent during Ramadan in any of these years?</source>
        <translation>Apakah salat Anda teratur selama Ramadan pada salah satu tahun ini?</translation>
    </message>
    <message>
        <source>Great! Ramadan days in your period: %1. Prayers this takes off your total, beyond what your weekly answers already count: %2.</source>
        <translation>Bagus! Hari Ramadan dalam periode Anda: %1. Salat yang dikurangkan dari total Anda, di luar yang sudah dihitung oleh jawaban mingguan Anda: %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedReviewStep</name>
    <message>
        <source>Review Your Advanced Estimate</source>
        <translation>Tinjau perkiraan lanjutan Anda</translation>
    </message>
    <message>
        <source>Calculation Summary:</source>
        <translation>Ringkasan perhitungan:</translation>
    </message>
    <message>
        <source>Period: %1 days (%2 years)</source>
        <translation>Periode: %1 hari (%2 tahun)</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: Yes</source>
        <translation>Kehadiran salat Jumat: Ya</translation>
    </message>
    <message>
        <source>Jumu&apos;ah attendance: No</source>
        <translation>Kehadiran salat Jumat: Tidak</translation>
    </message>
    <message>
        <source>Note: For estimation, we assume about 80% Friday attendance. You can refine counts below.</source>
        <translation>Catatan: Untuk perkiraan, kami menganggap kehadiran salat Jumat sekitar 80%. Anda dapat menyesuaikan jumlahnya di bawah.</translation>
    </message>
    <message>
        <source>Consistent Ramadan years: %1</source>
        <translation>Tahun Ramadan yang teratur: %1</translation>
    </message>
    <message>
        <source>Estimated Missed Prayers:</source>
        <translation>Perkiraan salat yang terlewat:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>no count refined</source>
        <translation>tidak ada jumlah yang disesuaikan</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 salat</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional):</source>
        <translation>Target harian (opsional):</translation>
    </message>
    <message>
        <source>Daily pace</source>
        <translation>Target harian</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 salat/hari</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/hari</translation>
    </message>
    <message>
        <source>Estimated completion: %1 days (%2 months)</source>
        <translation>Perkiraan selesai: %1 hari (%2 bulan)</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>Back up…</source>
        <translation>Cadangkan…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>Export history as CSV…</source>
        <translation>Ekspor riwayat sebagai CSV…</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Ukuran teks</translation>
    </message>
    <message>
        <source>About Qada Counter</source>
        <translation>Tentang Qada Counter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Angka</translation>
    </message>
</context>
<context>
    <name>CalendarMath</name>
    <message>
        <source>%1, %2 %3</source>
        <comment>short weekday, short month, day</comment>
        <translation>%1, %3 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <comment>weekday, month, day, year</comment>
        <translation>%1, %3 %2 %4</translation>
    </message>
</context>
<context>
    <name>ClearAnalyticsDialog</name>
    <message>
        <source>Clear Analytics Data</source>
        <translation>Hapus data statistik</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.</source>
        <translation>Yakin ingin menghapus semua data statistik salat? Anda dapat mengurungkannya sesaat setelahnya, melalui pesan yang muncul berikutnya.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Erases every recorded completion</source>
        <translation>Menghapus semua catatan salat qada yang sudah dikerjakan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>DataFileBanner</name>
    <message>
        <source>Data file: %1</source>
        <translation>Berkas data: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Berkas: %1</translation>
    </message>
    <message>
        <source>The folder could not be opened here. Its path is %1</source>
        <translation>Folder tidak dapat dibuka di sini. Jalurnya adalah %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copies the folder&apos;s path</source>
        <translation>Menyalin jalur folder</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Mulai dari awal</translation>
    </message>
    <message>
        <source>Started over. The unreadable file is kept as %1</source>
        <translation>Dimulai dari awal. Berkas yang tidak terbaca disimpan sebagai %1</translation>
    </message>
</context>
<context>
    <name>DataFileStatus</name>
    <message>
        <source>Qada Counter has your data open in another window</source>
        <translation>Qada Counter sedang membuka data Anda di jendela lain</translation>
    </message>
    <message>
        <source>your data folder could not be locked against a second window</source>
        <translation>folder data Anda tidak dapat dikunci dari jendela kedua</translation>
    </message>
    <message>
        <source>your counts are still being read</source>
        <translation>hitungan Anda masih sedang dibaca</translation>
    </message>
    <message>
        <source>your data file could not be read</source>
        <translation>file data Anda tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Qada Counter has your data open in another window that does not answer, so nothing you change here is saved. Close the other window, then press Try again.</source>
        <translation>Qada Counter sedang membuka data Anda di jendela lain yang tidak merespons, jadi perubahan apa pun di sini tidak disimpan. Tutup jendela lain itu, lalu tekan Coba lagi.</translation>
    </message>
    <message>
        <source>Your data folder could not be locked against a second Qada Counter window, so your data is shown but nothing you change is saved.</source>
        <translation>Folder data Anda tidak dapat dikunci dari jendela Qada Counter kedua, jadi data Anda ditampilkan tetapi perubahan apa pun tidak disimpan.</translation>
    </message>
    <message>
        <source>Please enter where to save the copy.</source>
        <translation>Masukkan tempat untuk menyimpan salinan.</translation>
    </message>
    <message>
        <source>A copy was saved to %1</source>
        <translation>Salinan disimpan ke %1</translation>
    </message>
    <message>
        <source>A file named %1 is already there. Replace it?</source>
        <translation>Sudah ada berkas bernama %1 di sana. Ganti berkas itu?</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Pilih tanggal</translation>
    </message>
    <message>
        <source>Selected date: %1</source>
        <translation>Tanggal terpilih: %1</translation>
    </message>
    <message>
        <source>%1, back to the days</source>
        <translation>%1, kembali ke tanggal</translation>
    </message>
    <message>
        <source>%1, choose the year</source>
        <translation>%1, pilih tahun</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>Tidak tersedia</translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Tidak tersedia: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Tidak tersedia: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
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
        <translation>Isi manual</translation>
    </message>
    <message>
        <source>Enter the number of days you want to set for all prayers.</source>
        <translation>Masukkan jumlah hari yang ingin Anda tetapkan untuk semua salat.</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>Jumlah hari</translation>
    </message>
    <message>
        <source>This will set the same count for all 5 prayers</source>
        <translation>Ini akan menetapkan jumlah yang sama untuk kelima salat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Tetapkan</translation>
    </message>
</context>
<context>
    <name>MonthlyAnalytics</name>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
</context>
<context>
    <name>MyAppState</name>
    <message>
        <source>%1 marked done ×%2</source>
        <translation>%1 ditandai selesai ×%2</translation>
    </message>
    <message>
        <source>%1 marked done</source>
        <translation>%1 ditandai selesai</translation>
    </message>
    <message>
        <source>All prayers set to %1</source>
        <translation>Semua salat diatur ke %1</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <translation>%1 diatur ke %2</translation>
    </message>
    <message>
        <source>Please enter where to save the backup.</source>
        <translation>Masukkan tempat untuk menyimpan cadangan.</translation>
    </message>
    <message>
        <source>Backed up to %1</source>
        <translation>Dicadangkan ke %1</translation>
    </message>
    <message>
        <source>Please enter which backup to restore.</source>
        <translation>Masukkan cadangan yang akan dipulihkan.</translation>
    </message>
    <message>
        <source>This backup was saved on %1/%2/%3 at %4:%5. </source>
        <translation>Cadangan ini disimpan pada %1/%2/%3 pukul %4:%5. </translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Cadangan dipulihkan</translation>
    </message>
    <message>
        <source>Please enter where to save the history.</source>
        <translation>Masukkan tempat untuk menyimpan riwayat.</translation>
    </message>
    <message>
        <source>History exported to %1</source>
        <translation>Riwayat diekspor ke %1</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Riwayat tidak dapat diekspor: %1</translation>
    </message>
    <message>
        <source>The history was not exported: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>Riwayat tidak diekspor: Qada Counter menyimpan berkasnya sendiri di sana. Silakan pilih tempat lain.</translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message numerus="yes">
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation>
            <numerusform>Perkiraan qada diterapkan! Total: %1 salat</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Cadangkan</translation>
    </message>
    <message>
        <source>Save the backup as</source>
        <translation>Simpan cadangan sebagai</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file to keep somewhere safe or to take to another computer.</source>
        <translation>Semua yang telah Anda catat, dalam satu berkas untuk disimpan di tempat aman atau dibawa ke komputer lain.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>Backup file</source>
        <translation>Berkas cadangan</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).</source>
        <translation>Cadangan yang Anda buat, atau salah satu salinan yang disimpan Qada Counter secara otomatis (yang terbaru ada di bawah).</translation>
    </message>
    <message>
        <source>A backup you made, or one of the copies Qada Counter keeps by itself.</source>
        <translation>Cadangan yang Anda buat, atau salah satu salinan yang disimpan Qada Counter secara otomatis.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Ekspor riwayat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Save the CSV file as</source>
        <translation>Simpan berkas CSV sebagai</translation>
    </message>
    <message>
        <source>Every recorded day and each month&apos;s count per prayer, in a file a spreadsheet opens.</source>
        <translation>Setiap hari yang tercatat dan jumlah tiap bulan per salat, dalam berkas yang dapat dibuka aplikasi spreadsheet.</translation>
    </message>
    <message>
        <source>Remaining Prayers</source>
        <translation>Sisa utang salat</translation>
    </message>
    <message>
        <source>Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.</source>
        <translation>Mulailah dengan Kalkulator Pintar untuk memperkirakan salat yang terlewat, atau tetapkan jumlahnya lewat Isi Manual.</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Isi manual</translation>
    </message>
    <message>
        <source>Smart Calculator</source>
        <translation>Kalkulator Pintar</translation>
    </message>
    <message>
        <source>View Analytics</source>
        <translation>Lihat statistik</translation>
    </message>
    <message>
        <source>Loading your counts…</source>
        <translation>Memuat jumlah salat Anda…</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Menu aplikasi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
</context>
<context>
    <name>NamedScrollBar</name>
    <message>
        <source>Scroll position</source>
        <translation>Posisi gulir</translation>
    </message>
</context>
<context>
    <name>OutlinedButton</name>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
</context>
<context>
    <name>PaceAnalyticsWidget</name>
    <message>
        <source>You&apos;re speeding up! (+%1 prayers/day)</source>
        <translation>Laju Anda meningkat! (+%1 salat/hari)</translation>
    </message>
    <message>
        <source>You&apos;re slowing down (%1 prayers/day)</source>
        <translation>Laju Anda menurun (%1 salat/hari)</translation>
    </message>
    <message>
        <source>Your pace is steady</source>
        <translation>Laju Anda stabil</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 tahun</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 bulan</translation>
    </message>
    <message>
        <source>%1/day</source>
        <translation>%1/hari</translation>
    </message>
    <message>
        <source>%1/week</source>
        <translation>%1/minggu</translation>
    </message>
    <message>
        <source>Goal Progress &amp; Pace Analysis</source>
        <translation>Kemajuan target &amp; analisis laju</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Kemajuan saat ini</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Sisa</translation>
    </message>
    <message>
        <source>Total Goal</source>
        <translation>Total target</translation>
    </message>
    <message>
        <source>Pace Analysis</source>
        <translation>Analisis laju</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 hari terakhir</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 hari terakhir</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Sepanjang waktu</translation>
    </message>
    <message>
        <source>Completion Estimates</source>
        <translation>Perkiraan selesai</translation>
    </message>
    <message>
        <source>At last week&apos;s pace</source>
        <translation>Dengan laju minggu lalu</translation>
    </message>
    <message>
        <source>At last month&apos;s pace</source>
        <translation>Dengan laju bulan lalu</translation>
    </message>
    <message>
        <source>At current average pace</source>
        <translation>Dengan laju rata-rata saat ini</translation>
    </message>
    <message>
        <source>Start completing prayers to see completion estimates</source>
        <translation>Mulailah mengqada salat untuk melihat perkiraan selesai</translation>
    </message>
    <message>
        <source>Recommended Pace</source>
        <translation>Target yang disarankan</translation>
    </message>
    <message>
        <source>🎉 Congratulations! You&apos;ve reached your goal!</source>
        <translation>🎉 Selamat! Anda telah mencapai target!</translation>
    </message>
    <message>
        <source>To finish in 6 months</source>
        <translation>Untuk selesai dalam 6 bulan</translation>
    </message>
    <message>
        <source>%1 prayers/day</source>
        <translation>%1 salat/hari</translation>
    </message>
    <message>
        <source>To finish in 1 year</source>
        <translation>Untuk selesai dalam 1 tahun</translation>
    </message>
    <message>
        <source>Each pace counts only the days on which prayers were made up: %1 of the last 7 days, %2 of the last 30, %3 in all.</source>
        <translation>Setiap laju hanya menghitung hari-hari ketika salat diqada: %1 dari 7 hari terakhir, %2 dari 30 hari terakhir, %3 seluruhnya.</translation>
    </message>
    <message>
        <source>Counting every day, the rate kept is %1/day over the last 7 days, %2/day over the last 30 and %3/day since your first prayer made up.</source>
        <translation>Dengan menghitung setiap hari, laju yang terjaga adalah %1/hari dalam 7 hari terakhir, %2/hari dalam 30 hari terakhir, dan %3/hari sejak salat pertama yang Anda qada.</translation>
    </message>
    <message>
        <source>At the rate kept since you began</source>
        <translation>Dengan laju yang terjaga sejak Anda mulai</translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Puts this file in the field</source>
        <translation>Memasukkan berkas ini ke kolom isian</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>PlainIconButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Tidak tersedia: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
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
        <translation>Z</translation>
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
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isya</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsDialog</name>
    <message>
        <source>Prayer Analytics</source>
        <translation>Statistik salat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsService</name>
    <message>
        <source>Some of your history could not be read as it was stored and has been left out. The data file as it was is kept among the automatic copies as %1.</source>
        <translation>Sebagian riwayat Anda tidak dapat dibaca sebagaimana tersimpan dan telah dikesampingkan. Berkas data seperti semula disimpan di antara salinan otomatis sebagai %1.</translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message>
        <source>Analytics data cleared</source>
        <translation>Data statistik dihapus</translation>
    </message>
    <message>
        <source>Prayer Analytics</source>
        <translation>Statistik salat</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>%1, choose a month</source>
        <translation>%1, pilih bulan</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>no later month to show</source>
        <translation>tidak ada bulan berikutnya untuk ditampilkan</translation>
    </message>
    <message>
        <source>Total Prayers</source>
        <translation>Total salat</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 salat</numerusform>
        </translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Penyelesaian</translation>
    </message>
    <message>
        <source>Best Prayer</source>
        <translation>Salat terbaik</translation>
    </message>
    <message>
        <source>Individual Prayer Stats</source>
        <translation>Statistik per salat</translation>
    </message>
    <message>
        <source>Clear Analytics Data</source>
        <translation>Hapus data statistik</translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Edit %1 count</source>
        <translation>Ubah jumlah %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Tandai</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Select %1, %2 left</source>
        <translation>Tandai %1, sisa %2</translation>
    </message>
    <message>
        <source>%1 done, %2 left</source>
        <translation>%1 selesai, sisa %2</translation>
    </message>
    <message>
        <source>no %1 prayers left</source>
        <translation>tidak ada sisa salat %1</translation>
    </message>
    <message>
        <source>Select %1, count unknown</source>
        <translation>Tandai %1, jumlah tidak diketahui</translation>
    </message>
</context>
<context>
    <name>PrayerCountDialog</name>
    <message>
        <source>Edit %1 count</source>
        <translation>Ubah jumlah %1</translation>
    </message>
    <message>
        <source>Enter the number of %1 prayers you still have to make up.</source>
        <translation>Masukkan jumlah salat %1 yang masih harus Anda qada.</translation>
    </message>
    <message>
        <source>Number of prayers</source>
        <translation>Jumlah salat</translation>
    </message>
    <message>
        <source>This will set the count for %1 only</source>
        <translation>Ini hanya akan menetapkan jumlah untuk %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Tetapkan</translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message numerus="yes">
        <source>%1: %2 prayers</source>
        <translation>
            <numerusform>%1: %2 salat</numerusform>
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
        <translation>Kalkulator salat qada</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Way of estimating</source>
        <translation>Cara memperkirakan</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Mulai cepat</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message>
        <source>Your Qada Estimate</source>
        <translation>Perkiraan qada Anda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Estimate details</source>
        <translation>Rincian perkiraan</translation>
    </message>
    <message>
        <source>Total Missed Prayers</source>
        <translation>Total salat yang terlewat</translation>
    </message>
    <message>
        <source>Breakdown by Prayer</source>
        <translation>Rincian per salat</translation>
    </message>
    <message>
        <source>Completion Estimate</source>
        <translation>Perkiraan selesai</translation>
    </message>
    <message numerus="yes">
        <source>Daily pace: %1 prayers</source>
        <translation>
            <numerusform>Target harian: %1 salat</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated days: %1</source>
        <translation>Perkiraan jumlah hari: %1</translation>
    </message>
    <message>
        <source>Target date: %1</source>
        <translation>Tanggal target: %1</translation>
    </message>
    <message>
        <source>💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!</source>
        <translation>💡 Ingat: Ini hanya perkiraan. Sesuaikan target Anda bila perlu dan tetaplah istiqamah!</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>Metode perhitungan</translation>
    </message>
    <message>
        <source>Quick Start (Simple estimation)</source>
        <translation>Mulai cepat (perkiraan sederhana)</translation>
    </message>
    <message>
        <source>Advanced Estimator (Detailed calculation)</source>
        <translation>Perkiraan lanjutan (perhitungan rinci)</translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation>Dihitung: %1</translation>
    </message>
    <message>
        <source>Use This Estimate</source>
        <translation>Gunakan perkiraan ini</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Hitung ulang</translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message>
        <source>Please enter a valid number of days</source>
        <translation>Masukkan jumlah hari yang valid</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Mulai cepat</translation>
    </message>
    <message>
        <source>Simple &amp; fast estimation for getting started</source>
        <translation>Perkiraan sederhana &amp; cepat untuk memulai</translation>
    </message>
    <message>
        <source>Period of Inconsistency</source>
        <translation>Periode tidak teratur</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Masukkan angka</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Hari</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Tahun</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message numerus="yes">
        <source>≈ %1 days total</source>
        <translation>
            <numerusform>≈ total %1 hari</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily Pace (Optional)</source>
        <translation>Target harian (opsional)</translation>
    </message>
    <message>
        <source>Prayers per day</source>
        <translation>Salat per hari</translation>
    </message>
    <message>
        <source>How many qada prayers daily?</source>
        <translation>Berapa salat qada per hari?</translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 salat/hari</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick Estimate Preview</source>
        <translation>Pratinjau perkiraan cepat</translation>
    </message>
    <message>
        <source>Total missed prayers: %1</source>
        <translation>Total salat yang terlewat: %1</translation>
    </message>
    <message>
        <source>Each prayer type: %1</source>
        <translation>Setiap waktu salat: %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated completion: %1 days</source>
        <translation>
            <numerusform>Perkiraan selesai: %1 hari</numerusform>
        </translation>
    </message>
    <message>
        <source>💡 You can refine individual counts after calculation</source>
        <translation>💡 Anda dapat menyesuaikan jumlah tiap salat setelah perhitungan</translation>
    </message>
    <message>
        <source>Calculate Quick Estimate</source>
        <translation>Hitung perkiraan cepat</translation>
    </message>
    <message>
        <source>Unavailable until a number is entered</source>
        <translation>Tidak tersedia sebelum angka dimasukkan</translation>
    </message>
</context>
<context>
    <name>QuitQuestionDialog</name>
    <message>
        <source>Your changes are not saved</source>
        <translation>Perubahan Anda belum disimpan</translation>
    </message>
    <message>
        <source>Save the copy as</source>
        <translation>Simpan salinan sebagai</translation>
    </message>
    <message>
        <source>Everything you have recorded, in one file</source>
        <translation>Semua yang telah Anda catat, dalam satu berkas</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Writes your changes again, and closes once they are saved</source>
        <translation>Menulis ulang perubahan Anda, lalu menutup setelah tersimpan</translation>
    </message>
    <message>
        <source>Save a copy elsewhere…</source>
        <translation>Simpan salinan di tempat lain…</translation>
    </message>
    <message>
        <source>Saves everything you have recorded to a file you choose</source>
        <translation>Menyimpan semua yang telah Anda catat ke berkas pilihan Anda</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Keluar tanpa menyimpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save copy</source>
        <translation>Simpan salinan</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
</context>
<context>
    <name>ReviewCountRow</name>
    <message>
        <source>Decrease %1 count</source>
        <translation>Kurangi jumlah %1</translation>
    </message>
    <message>
        <source>the count is 0</source>
        <translation>jumlahnya 0</translation>
    </message>
    <message>
        <source>%1 count</source>
        <translation>Jumlah %1</translation>
    </message>
    <message>
        <source>refined by hand</source>
        <translation>disesuaikan secara manual</translation>
    </message>
    <message>
        <source>Increase %1 count</source>
        <translation>Tambah jumlah %1</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>The count of %1 in the file is not a whole number from 0 to %2.</source>
        <translation>Jumlah %1 dalam berkas bukan bilangan bulat dari 0 sampai %2.</translation>
    </message>
    <message>
        <source>The number of days in the file is not a whole number from 0 to %1.</source>
        <translation>Jumlah hari dalam berkas bukan bilangan bulat dari 0 sampai %1.</translation>
    </message>
    <message>
        <source>The history of %1 in the file cannot be read.</source>
        <translation>Riwayat %1 dalam berkas tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The daily history in the file cannot be read.</source>
        <translation>Riwayat harian dalam berkas tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>no history</source>
        <translation>riwayat kosong</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days of history</source>
        <translation>
            <numerusform>riwayat %Ln hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months of history</source>
        <translation>
            <numerusform>riwayat %Ln bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years of history</source>
        <translation>
            <numerusform>riwayat %Ln tahun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prayers left</source>
        <translation>
            <numerusform>%Ln salat tersisa</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace %1 and %2 with %3 and %4?</source>
        <translation>Ganti %1 dan %2 dengan %3 dan %4?</translation>
    </message>
    <message>
        <source>there is no folder to keep the data file in.</source>
        <translation>tidak ada folder untuk menyimpan berkas data.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>disk penuh.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>disk hanya dapat dibaca.</translation>
    </message>
    <message>
        <source>the data folder does not allow writing.</source>
        <translation>folder data tidak mengizinkan penulisan.</translation>
    </message>
    <message>
        <source>a folder is in the place of the data file.</source>
        <translation>ada folder di tempat berkas data.</translation>
    </message>
    <message>
        <source>the data file does not allow changes.</source>
        <translation>berkas data tidak mengizinkan perubahan.</translation>
    </message>
    <message>
        <source>the data file %1 does not allow changes.</source>
        <translation>berkas data %1 tidak mengizinkan perubahan.</translation>
    </message>
    <message>
        <source>the data file could not be written.</source>
        <translation>berkas data tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>the data file could not be written (%1).</source>
        <translation>berkas data tidak dapat ditulis (%1).</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is nested too deeply), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca (isinya bersarang terlalu dalam), jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Your data file could not be read (a folder is in its place), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca (ada folder di tempatnya), jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Your data file could not be read (reading it is not allowed), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca (tidak ada izin untuk membacanya), jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is too large), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca (ukurannya terlalu besar), jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is a link to a file that does not exist), so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca (berkas itu adalah tautan ke berkas yang tidak ada), jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Your data file could not be read, so nothing you change is being saved. The file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca, jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Changes since %1 are not saved: %2</source>
        <translation>Perubahan sejak pukul %1 tidak tersimpan: %2</translation>
    </message>
    <message>
        <source>Changes are not saved: %1</source>
        <translation>Perubahan tidak tersimpan: %1</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved yet: the disk has not finished writing them.</source>
        <translation>Perubahan Anda sejak pukul %1 belum tersimpan: disk belum selesai menulisnya.</translation>
    </message>
    <message>
        <source>Your latest changes are not saved yet: the disk has not finished writing them.</source>
        <translation>Perubahan terbaru Anda belum tersimpan: disk belum selesai menulisnya.</translation>
    </message>
    <message>
        <source>Your changes since %1 are not saved: %2</source>
        <translation>Perubahan Anda sejak pukul %1 tidak tersimpan: %2</translation>
    </message>
    <message>
        <source>Your latest changes are not saved: %1</source>
        <translation>Perubahan terbaru Anda tidak tersimpan: %1</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is full.</source>
        <translation>Cadangan tidak dapat disimpan: disk tersebut penuh.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is full.</source>
        <translation>Salinan tidak dapat disimpan: disk tersebut penuh.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that disk is read-only.</source>
        <translation>Cadangan tidak dapat disimpan: disk tersebut hanya dapat dibaca.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that disk is read-only.</source>
        <translation>Salinan tidak dapat disimpan: disk tersebut hanya dapat dibaca.</translation>
    </message>
    <message>
        <source>The backup could not be saved: that folder does not allow writing.</source>
        <translation>Cadangan tidak dapat disimpan: folder tersebut tidak mengizinkan penulisan.</translation>
    </message>
    <message>
        <source>The copy could not be saved: that folder does not allow writing.</source>
        <translation>Salinan tidak dapat disimpan: folder tersebut tidak mengizinkan penulisan.</translation>
    </message>
    <message>
        <source>The backup could not be saved: a folder has that name.</source>
        <translation>Cadangan tidak dapat disimpan: sudah ada folder dengan nama itu.</translation>
    </message>
    <message>
        <source>The copy could not be saved: a folder has that name.</source>
        <translation>Salinan tidak dapat disimpan: sudah ada folder dengan nama itu.</translation>
    </message>
    <message>
        <source>The backup could not be saved.</source>
        <translation>Cadangan tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>Salinan tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The backup could not be saved (%1).</source>
        <translation>Cadangan tidak dapat disimpan (%1).</translation>
    </message>
    <message>
        <source>The copy could not be saved (%1).</source>
        <translation>Salinan tidak dapat disimpan (%1).</translation>
    </message>
    <message>
        <source>Your last changes before Qada Counter closed could not be saved.</source>
        <translation>Perubahan terakhir Anda sebelum Qada Counter ditutup tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Your changes since %1 on %2 could not be saved before Qada Counter closed.</source>
        <translation>Perubahan Anda sejak tanggal %2 pukul %1 tidak dapat disimpan sebelum Qada Counter ditutup.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>Berkas tidak ditemukan.</translation>
    </message>
    <message>
        <source>The file is too large to be a Qada Counter backup.</source>
        <translation>Berkas terlalu besar untuk menjadi cadangan Qada Counter.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Ini adalah folder, bukan berkas cadangan.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Anda tidak memiliki izin untuk membaca berkas ini.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Berkas tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Berkas kosong.</translation>
    </message>
    <message>
        <source>The file is nested too deeply to be a Qada Counter backup.</source>
        <translation>Isi berkas bersarang terlalu dalam untuk menjadi cadangan Qada Counter.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it is not JSON.</source>
        <translation>Berkas ini bukan cadangan Qada Counter: isinya bukan JSON.</translation>
    </message>
    <message>
        <source>The file is not a Qada Counter backup: it does not hold a set of named values.</source>
        <translation>Berkas ini bukan cadangan Qada Counter: isinya bukan sekumpulan nilai bernama.</translation>
    </message>
    <message>
        <source>The file holds no Qada Counter data.</source>
        <translation>Berkas ini tidak berisi data Qada Counter.</translation>
    </message>
    <message>
        <source>Your data file could not be read (it is not a file but a pipe, a socket or a device), so nothing you change is being saved. It is left as it is.</source>
        <translation>Berkas data Anda tidak dapat dibaca (itu bukan berkas, melainkan pipa, soket, atau perangkat), jadi perubahan apa pun tidak disimpan. Berkas itu dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>Your data file could not be read: %1 Nothing you change is being saved, and the file is kept as it was.</source>
        <translation>Berkas data Anda tidak dapat dibaca: %1 Perubahan apa pun tidak disimpan, dan berkas itu dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>The backup was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>Cadangan tidak disimpan: Qada Counter menyimpan berkasnya sendiri di sana. Silakan pilih tempat lain.</translation>
    </message>
    <message>
        <source>The copy was not saved: Qada Counter keeps its own files there. Please choose another place.</source>
        <translation>Salinan tidak disimpan: Qada Counter menyimpan berkasnya sendiri di sana. Silakan pilih tempat lain.</translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a socket or a device: it cannot be a backup.</source>
        <translation>Ini bukan berkas, melainkan pipa, soket, atau perangkat: ini tidak mungkin cadangan.</translation>
    </message>
</context>
<context>
    <name>SnackbarHost</name>
    <message>
        <source>Ctrl+Z undoes it; F6 reaches the Undo button</source>
        <translation>Ctrl+Z mengurungkannya; F6 menuju tombol Urungkan</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Takes back: %1</source>
        <translation>Mengurungkan: %1</translation>
    </message>
</context>
<context>
    <name>StartOverDialog</name>
    <message>
        <source>Start over?</source>
        <translation>Mulai dari awal?</translation>
    </message>
    <message>
        <source>The counts and the history begin again from nothing. The file that could not be read is not deleted: it stays in the same folder, renamed to %1.</source>
        <translation>Jumlah dan riwayat dimulai lagi dari nol. Berkas yang tidak dapat dibaca tidak dihapus: berkas itu tetap di folder yang sama, dengan nama baru %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Keeps the unreadable file under a new name and begins an empty one</source>
        <translation>Menyimpan berkas yang tidak terbaca dengan nama baru dan memulai berkas kosong</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Mulai dari awal</translation>
    </message>
</context>
<context>
    <name>TextButton</name>
    <message>
        <source>Unavailable: %1</source>
        <translation>Tidak tersedia: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
</context>
</TS>
