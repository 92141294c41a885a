#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "qada_estimate_value.h"

class QadaCalculatorService;

// The quick form's state: the two fields as typed and the unit, and what they
// mean as 64-bit figures. The screen binds the fields to it and shows the
// derived texts; nothing is computed in JavaScript.
class QuickStartForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString numberText READ numberText WRITE setNumberText NOTIFY numberTextChanged)
    // 0 days, 1 years.
    Q_PROPERTY(int selectedUnit READ selectedUnit WRITE setSelectedUnit NOTIFY selectedUnitChanged)
    Q_PROPERTY(QString paceText READ paceText WRITE setPaceText NOTIFY paceTextChanged)

    Q_PROPERTY(bool hasDays READ hasDays NOTIFY totalDaysChanged)
    Q_PROPERTY(QString totalDaysText READ totalDaysText NOTIFY totalDaysChanged)
    Q_PROPERTY(QString totalPrayersText READ totalPrayersText NOTIFY totalDaysChanged)
    // Always 1 to 20.
    Q_PROPERTY(int dailyPace READ dailyPace NOTIFY dailyPaceChanged)
    Q_PROPERTY(QString completionDaysText READ completionDaysText NOTIFY completionDaysChanged)

public:
    explicit QuickStartForm(QObject *parent = nullptr);

    QString numberText() const { return m_numberText; }
    void setNumberText(const QString &text);
    int selectedUnit() const { return m_selectedUnit; }
    // 1 chooses years; any other value (an empty choice too) days.
    void setSelectedUnit(int unit);
    QString paceText() const { return m_paceText; }
    void setPaceText(const QString &text);

    bool hasDays() const { return m_totalDays > 0; }
    qint64 totalDays() const { return m_totalDays; }
    QString totalDaysText() const;
    QString totalPrayersText() const;
    int dailyPace() const { return static_cast<int>(m_dailyPace); }
    QString completionDaysText() const;

    // The period in days: the digits read as a 64-bit number (0 when empty, not
    // digits, or too long), in years times 365.25 rounded half away from zero.
    static qint64 daysFrom(const QString &numberText, int unit);
    // The pace: the digits clamped to 1..20; 5 when empty or unreadable.
    static qint64 paceFrom(const QString &paceText);

    // The quick-start estimate of the current input from `service`; not valid
    // (and nothing is calculated) without days or without a service.
    Q_INVOKABLE QadaEstimateValue calculate(QadaCalculatorService *service) const;

signals:
    void numberTextChanged();
    void selectedUnitChanged();
    void paceTextChanged();
    void totalDaysChanged();
    void dailyPaceChanged();
    void completionDaysChanged();

private:
    void _onInputChanged();
    void _onPaceChanged();

    QString m_numberText;
    int m_selectedUnit = 0;
    QString m_paceText = QStringLiteral("5");
    qint64 m_totalDays = 0;
    qint64 m_dailyPace = 5;
};
