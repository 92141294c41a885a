<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvancedReviewStep</name>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 prayer</numerusform>
            <numerusform>%1 prayers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 prayer/day</numerusform>
            <numerusform>%1 prayers/day</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message numerus="yes">
        <source>Qada estimate applied! Total: %1 prayers</source>
        <translation>
            <numerusform>Qada estimate applied! Total: %1 prayer</numerusform>
            <numerusform>Qada estimate applied! Total: %1 prayers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerAnalyticsWidget</name>
    <message numerus="yes">
        <source>%1 prayers</source>
        <translation>
            <numerusform>%1 prayer</numerusform>
            <numerusform>%1 prayers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerCountRow</name>
    <message numerus="yes">
        <source>%1: %2 prayers</source>
        <translation>
            <numerusform>%1: %2 prayer</numerusform>
            <numerusform>%1: %2 prayers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QadaEstimateSheet</name>
    <message numerus="yes">
        <source>Daily pace: %1 prayers</source>
        <translation>
            <numerusform>Daily pace: %1 prayer</numerusform>
            <numerusform>Daily pace: %1 prayers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickStartWidget</name>
    <message numerus="yes">
        <source>≈ %1 days total</source>
        <translation>
            <numerusform>≈ %1 day total</numerusform>
            <numerusform>≈ %1 days total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 prayers/day</source>
        <translation>
            <numerusform>%1 prayer/day</numerusform>
            <numerusform>%1 prayers/day</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimated completion: %1 days</source>
        <translation>
            <numerusform>Estimated completion: %1 day</numerusform>
            <numerusform>Estimated completion: %1 days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message numerus="yes">
        <source>%Ln days of history</source>
        <translation>
            <numerusform>%Ln day of history</numerusform>
            <numerusform>%Ln days of history</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months of history</source>
        <translation>
            <numerusform>%Ln month of history</numerusform>
            <numerusform>%Ln months of history</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years of history</source>
        <translation>
            <numerusform>%Ln year of history</numerusform>
            <numerusform>%Ln years of history</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prayers left</source>
        <translation>
            <numerusform>%Ln prayer left</numerusform>
            <numerusform>%Ln prayers left</numerusform>
        </translation>
    </message>
</context>
</TS>
