/*
 * Registers substitute families with QFont for the classic faces and reports the family QFontInfo
 * resolves a font to. It also folds a system family list into one entry per name, dropping any
 * bracketed foundry.
 */
#include "toolkit/app/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace toolkit {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Times")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), QStringList{QStringLiteral("Liberation Mono")});
}

QString faceDrawnFor(const QFont& font)
{
    return QFontInfo(font).family();
}

QStringList uniqueFamilies(const QStringList& families)
{
    QStringList unique;
    for (const QString& family : families) {
        // "Mono [X]" gives "Mono". A name without the closing bracket, or one that starts with "
        // [", is kept whole.
        const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
        const QString name = foundry > 0 && family.endsWith(QLatin1Char(']')) ? family.left(foundry) : family;
        // Compared case-insensitively, so "mono" after "Mono" is dropped and the first spelling
        // stays.
        if (!unique.contains(name, Qt::CaseInsensitive)) {
            unique.append(name);
        }
    }
    return unique;
}

} // namespace toolkit
