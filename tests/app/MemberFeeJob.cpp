/*
 * Builds the fixture for the command-line fill tests. memberFee() lays out the two-field form, and
 * the constructor stores it in a fresh template file inside the temporary folder. The same
 * five-row table, kMembers, is turned into CSV or XLSX bytes. requestFrom then writes those bytes
 * beside the template file and points a request at them.
 */
#include "tests/app/MemberFeeJob.h"

#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"
#include "tests/table/TableFiles.h"

#include <QStringList>

#include <vector>

namespace apptest {

namespace {

model::Form memberFee()
{
    model::Form form;
    form.name = QStringLiteral("Tagdíj");
    form.fieldCount = 2;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("Összeg:");
    for (int slot = 0; slot < form.fieldCount; ++slot) {
        // Worked example: slot 0 sits 40 mm from the left and slot 1 at 100 mm, both 40 mm down;
        // each millimetre value is scaled by model::MmTwip before Twips::fromScreen takes it.
        form.field(slot).left = model::Twips::fromScreen(static_cast<float>((40.0 + 60.0 * slot) * model::MmTwip));
        form.field(slot).top = model::Twips::fromScreen(static_cast<float>(40.0 * model::MmTwip));
    }
    form.sheet = model::Sheet{3, 0.0, 99.0};
    return form;
}

// The first row is the header, so the table holds four members.
const std::vector<QStringList> kMembers = {
    {"Név", "Összeg"}, {"Kiss", "100"}, {"Nagy", "200"}, {"Tóth", "300"}, {"Szabó", "400"}};

} // namespace

QByteArray memberFeeCsv()
{
    QString text;
    for (const QStringList& row : kMembers)
        text += row.join(u';') + u'\n';
    return text.toUtf8();
}

QByteArray memberFeeXlsx()
{
    return tabletest::zipOf(tabletest::xlsxParts({{"Tagok", tabletest::inlineSheetData(kMembers)}}, {}));
}

MemberFeeFolder::MemberFeeFolder()
{
    const model::TemplateFile file(templates());
    const model::Form form = memberFee();
    model::Nyomtatvany record = model::recordOf(form);
    // The record and the extras change are both derived from the same form, so the two files
    // agree.
    file.appendNew(record, model::ExtrasFile(file).changeWith(form));
}

QString MemberFeeFolder::templates() const
{
    return folder_.filePath(QStringLiteral("Nyomtatvanyok.dat"));
}

app::FillRequest MemberFeeFolder::requestFrom(const QString& data, const QByteArray& bytes) const
{
    tabletest::writeFile(path(data), bytes);
    app::FillRequest request;
    request.templateName = QStringLiteral("Tagdíj");
    request.data = path(data);
    return request;
}

} // namespace apptest
