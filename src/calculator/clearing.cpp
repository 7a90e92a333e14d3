/*
 * Builds the lists of control names that a reset works through, as plain data without access to a
 * window. Count and price labels are both composed from one article list, so an article added
 * there gets both names at once, while input fields and dimension labels are written out in full.
 * Each public function builds its list on the first call and hands out a reference to that same
 * list afterwards. The names have to match those in controltable.cpp character for character,
 * umlauts included.
 */
#include "calculator/clearing.h"

namespace calc {

namespace {

// Articles shown with a count label and a price label.
QStringList countedArticles() {
    // An entry is the bare article without a label prefix: "750er" later becomes
    // "LabelAnzahl750er" and "LabelPreis750er". These seventeen and the twenty-five appended below
    // make up the 42 counted articles.
    QStringList articles = {
        QStringLiteral("750er"),    QStringLiteral("500er"),      QStringLiteral("350er"),
        QStringLiteral("250er"),    QStringLiteral("Konnektoren"), QStringLiteral("Kugeln"),
        QStringLiteral("Nivelierfüsse"),
        QStringLiteral("750_350"),  QStringLiteral("750_350ver"), QStringLiteral("750_250"),
        QStringLiteral("500_350"),  QStringLiteral("500_250"),    QStringLiteral("350_350A"),
        QStringLiteral("350_350I"), QStringLiteral("350_250A"),   QStringLiteral("350_250I"),
        QStringLiteral("500_350ver"),
    };
    const QStringList doorSizes = {QStringLiteral("750_350"), QStringLiteral("750_250"), QStringLiteral("500_350"),
                                   QStringLiteral("500_250")};
    // Two door kinds in four sizes, each plain and with "Schlossgriff", give sixteen names such as
    // "Klapptüren750_350Schlossgriff".
    for (const QString& door : {QStringLiteral("Klapptüren"), QStringLiteral("Ausziehtüren")}) {
        for (const QString& size : doorSizes) articles << door + size;
        for (const QString& size : doorSizes) articles << door + size + QStringLiteral("Schlossgriff");
    }
    // Written out because this door kind has only the two 350 sizes. A loop over doorSizes would
    // also produce "Einschubtüren750_250", for which the control table has no row.
    articles << QStringLiteral("Einschubtüren750_350") << QStringLiteral("Einschubtüren500_350")
             << QStringLiteral("Einschubtüren750_350Schlossgriff") << QStringLiteral("Einschubtüren500_350Schlossgriff");
    articles << QStringLiteral("Hängeregister");
    for (const QString& size : doorSizes) articles << QStringLiteral("Einlegerahmen") + size;
    return articles;
}

// Articles whose counts are the accessory count fields: a price label only.
const QStringList kPriceOnlyArticles = {
    QStringLiteral("Zwischentablar750_350"), QStringLiteral("Zwischentablar500_350"),
    QStringLiteral("Ausziehtablar750_350"),  QStringLiteral("Ausziehtablar500_350"),
    QStringLiteral("LenkrolleWeich"),        QStringLiteral("LenkrolleHart"),
    QStringLiteral("LenkrolleWeichArr"),     QStringLiteral("LenkrolleHartArr"),
    QStringLiteral("Schlitzrohr750"),        QStringLiteral("Schlitzrohr500"),
    QStringLiteral("Schlitzrohr350"),
};

QStringList prefixed(const QString& prefix, const QStringList& names) {
    QStringList result;
    result.reserve(names.size());
    for (const QString& name : names) result << prefix + name;
    return result;
}

}  // namespace

// The first eight names are the fields of deductionFields() in a different order, and only the
// first of them ends in "Ist". The other eleven are "TextFieldAnzahl" plus the entries of
// kPriceOnlyArticles, in the same order.
const QStringList& accessoryCountFields() {
    static const QStringList fields = {
        QStringLiteral("TextFieldAbzug750_350Ist"),
        QStringLiteral("TextFieldAbzug750_250"),
        QStringLiteral("TextFieldAbzug500_350"),
        QStringLiteral("TextFieldAbzug500_250"),
        QStringLiteral("TextFieldAbzug350_350A"),
        QStringLiteral("TextFieldAbzug350_350I"),
        QStringLiteral("TextFieldAbzug350_250A"),
        QStringLiteral("TextFieldAbzug350_250I"),
        QStringLiteral("TextFieldAnzahlZwischentablar750_350"),
        QStringLiteral("TextFieldAnzahlZwischentablar500_350"),
        QStringLiteral("TextFieldAnzahlAusziehtablar750_350"),
        QStringLiteral("TextFieldAnzahlAusziehtablar500_350"),
        QStringLiteral("TextFieldAnzahlLenkrolleWeich"),
        QStringLiteral("TextFieldAnzahlLenkrolleHart"),
        QStringLiteral("TextFieldAnzahlLenkrolleWeichArr"),
        QStringLiteral("TextFieldAnzahlLenkrolleHartArr"),
        QStringLiteral("TextFieldAnzahlSchlitzrohr750"),
        QStringLiteral("TextFieldAnzahlSchlitzrohr500"),
        QStringLiteral("TextFieldAnzahlSchlitzrohr350"),
    };
    return fields;
}

const QStringList& articleCountLabels() {
    static const QStringList labels = prefixed(QStringLiteral("LabelAnzahl"), countedArticles());
    return labels;
}

const QStringList& articlePriceLabels() {
    // 42 counted articles plus 11 price-only ones give 53 labels. kPriceOnlyArticles is a
    // namespace-scope object, so the first call has to come after this file's static
    // initialisation; whatever the list holds then is kept.
    static const QStringList labels = prefixed(QStringLiteral("LabelPreis"), countedArticles() + kPriceOnlyArticles);
    return labels;
}

const QStringList& dimensionLabels() {
    static const QStringList labels = {QStringLiteral("LabelAnzahlHöhe"), QStringLiteral("LabelAnzahlBreite"),
                                       QStringLiteral("LabelAnzahlTiefe")};
    return labels;
}

const QStringList& customerHeaderFields() {
    static const QStringList fields = {
        QStringLiteral("TextFieldKundenname"),   QStringLiteral("TextFieldKunde"),
        QStringLiteral("TextFieldAdresse"),      QStringLiteral("TextFieldPostleitzahl"),
        QStringLiteral("TextFieldOrt"),          QStringLiteral("TextFieldTelefon"),
        QStringLiteral("TextFieldEmail"),
    };
    return fields;
}

// Here both "A" sizes come before both "I" sizes, whereas accessoryCountFields() goes through
// 350_350 before 350_250, so neither list can stand in for the other where order counts.
const QStringList& deductionFields() {
    static const QStringList fields = {
        QStringLiteral("TextFieldAbzug750_350Ist"), QStringLiteral("TextFieldAbzug750_250"),
        QStringLiteral("TextFieldAbzug500_350"),    QStringLiteral("TextFieldAbzug500_250"),
        QStringLiteral("TextFieldAbzug350_350A"),   QStringLiteral("TextFieldAbzug350_250A"),
        QStringLiteral("TextFieldAbzug350_350I"),   QStringLiteral("TextFieldAbzug350_250I"),
    };
    return fields;
}

}  // namespace calc
