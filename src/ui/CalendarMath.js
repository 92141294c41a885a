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

// The app's dates read in US English whatever the system locale is.
const dayNames = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
const monthNames = ["January", "February", "March", "April", "May", "June", "July",
                    "August", "September", "October", "November", "December"]

// "Sat, Mar 16"
function formatHeadline(date) {
    return dayNames[weekday(date.year, date.month, date.day)].slice(0, 3) + ", "
            + monthNames[date.month - 1].slice(0, 3) + " " + date.day
}

// "March 2024"
function formatMonthYear(year, month) {
    return monthNames[month - 1] + " " + year
}

// "Saturday, March 16, 2024", for screen readers.
function formatLong(date) {
    return dayNames[weekday(date.year, date.month, date.day)] + ", "
            + monthNames[date.month - 1] + " " + date.day + ", " + date.year
}
