.pragma library

// Calendar-day arithmetic on plain {year, month, day} objects (month 1..12).
// Everything goes through Date.UTC day numbers, so neither the local time
// zone nor the clock can shift a day.

// Days since 1970-01-01. Date.UTC rolls over out-of-range months and days,
// which daysInMonth relies on.
function dayNumber(year, month, day) {
    return Math.round(Date.UTC(year, month - 1, day) / 86400000)
}

function daysInMonth(year, month) {
    return dayNumber(year, month + 1, 1) - dayNumber(year, month, 1)
}

// 0 = Sunday .. 6 = Saturday; 1970-01-01 was a Thursday.
function weekday(year, month, day) {
    return ((dayNumber(year, month, day) + 4) % 7 + 7) % 7
}

function weekdayOfFirst(year, month) {
    return weekday(year, month, 1)
}

// Negative, zero or positive like a sort comparator.
function compare(a, b) {
    return (a.year - b.year) * 10000 + (a.month - b.month) * 100 + (a.day - b.day)
}

function make(year, month, day) {
    return { year: year, month: month, day: day }
}

function clamp(date, first, last) {
    if (compare(date, first) < 0)
        return make(first.year, first.month, first.day)
    if (compare(date, last) > 0)
        return make(last.year, last.month, last.day)
    return make(date.year, date.month, date.day)
}

function inRange(date, first, last) {
    return compare(date, first) >= 0 && compare(date, last) <= 0
}

// Moves by whole days, across month and year ends.
function addDays(date, days) {
    let y = date.year
    let m = date.month
    let d = date.day + days
    while (d < 1) {
        m -= 1
        if (m < 1) { m = 12; y -= 1 }
        d += daysInMonth(y, m)
    }
    while (d > daysInMonth(y, m)) {
        d -= daysInMonth(y, m)
        m += 1
        if (m > 12) { m = 1; y += 1 }
    }
    return make(y, m, d)
}

// Accepts anything with year/month/day (a JS object or a map from C++);
// returns `fallback` when there is no year.
function normalized(date, fallback) {
    if (!date || date.year === undefined || date.year === null)
        return fallback
    return make(Number(date.year), Number(date.month || 1), Number(date.day || 1))
}

// The dates read in the language of the screens (Qt.uiLanguage): in US
// English, whatever the system locale is, until another is chosen; in
// another, with its locale's names and in the order its translation gives.
const dayNames = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
const monthNames = ["January", "February", "March", "April", "May", "June", "July",
                    "August", "September", "October", "November", "December"]
// Locale.LongFormat, ShortFormat and NarrowFormat, by value.
const longForm = 0, shortForm = 1, narrowForm = 2

function _locale() {
    const language = Qt.uiLanguage
    return language && language !== "en" ? Qt.locale(language) : null
}

// Sunday is 0.
function dayName(day, form) {
    const locale = _locale()
    if (locale)
        return locale.dayName(day, form)
    return form === longForm ? dayNames[day] : form === shortForm ? dayNames[day].slice(0, 3)
                                                                  : dayNames[day].charAt(0)
}

// January is 1; standalone: the month's name on its own, not within a date.
function monthName(month, form, standalone) {
    const locale = _locale()
    if (locale)
        return standalone ? locale.standaloneMonthName(month - 1, form) : locale.monthName(month - 1, form)
    return form === longForm ? monthNames[month - 1] : monthNames[month - 1].slice(0, 3)
}

// The initials over the month grid's columns, Sunday first.
function weekdayInitials() {
    return [0, 1, 2, 3, 4, 5, 6].map(day => dayName(day, narrowForm))
}

// "Sat, Mar 16"
function formatHeadline(date) {
    return qsTranslate("CalendarMath", "%1, %2 %3", "short weekday, short month, day")
            .arg(dayName(weekday(date.year, date.month, date.day), shortForm))
            .arg(monthName(date.month, shortForm, false)).arg(date.day)
}

// "March 2024"
function formatMonthYear(year, month) {
    return qsTranslate("CalendarMath", "%1 %2", "month, year").arg(monthName(month, longForm, true)).arg(year)
}

// "Saturday, March 16, 2024", for screen readers.
function formatLong(date) {
    return qsTranslate("CalendarMath", "%1, %2 %3, %4", "weekday, month, day, year")
            .arg(dayName(weekday(date.year, date.month, date.day), longForm))
            .arg(monthName(date.month, longForm, false)).arg(date.day).arg(date.year)
}
