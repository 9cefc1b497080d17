// XML-RPC values and documents: every type written and read back, the texts the
// peers see, the reader's tolerance, faults, and how an answer is delivered.

#include "sharing/MaiaFault.h"
#include "sharing/MaiaObject.h"

#include <QDomDocument>
#include <QPointer>
#include <QTest>
#include <QTimeZone>

namespace {

// The "value" element written for v, without indentation.
QString written(const QVariant& v)
{
    const QDomElement element = MaiaObject::toXml(v);
    // A null element means toXml wrote nothing for v. The marker keeps that case apart from an
    // element that was written but is empty.
    if (element.isNull())
        return QStringLiteral("<null>");
    // The element comes from another document, so it is imported before it is appended. The true
    // copies its children too; without it only the outer element would be compared.
    QDomDocument doc;
    doc.appendChild(doc.importNode(element, true));
    // An indent of -1 adds no whitespace at all, not even line ends, so the expected texts can be
    // compared character by character.
    return doc.toString(-1);
}

// Parses xml and hands its root element to fromXml. Text that does not parse gives a string marker
// rather than an invalid QVariant, because several rows expect an invalid result and a typing
// error in their XML would otherwise pass unnoticed.
QVariant read(const QString& xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return QStringLiteral("<not well formed>");
    return MaiaObject::fromXml(doc.documentElement());
}

// What parseResponse delivered.
struct Answer {
    // Both signals are counted, so a test can tell one delivery from none, from two, and from a
    // value and a fault together.
    int responses = 0;
    int faults = 0;
    // Stays invalid unless aresponse arrives. An answer without a value also delivers an invalid
    // one, so the counts, not this field, tell the two cases apart.
    QVariant value;
    // A fault that carries no code is delivered as 0 as well, so 0 alone does not mean that there
    // was no fault.
    int code = 0;
    QString text;
};

// Runs one response through a fresh MaiaObject and records what its two signals deliver. The slots
// run directly inside parseResponse, so the answer is complete when that call returns.
Answer parse(const QString& response)
{
    Answer answer;
    // Created on the heap with no parent because the object deletes itself through the event loop
    // after it has answered; on the stack it would be destroyed twice.
    auto* call = new MaiaObject;
    QObject::connect(call, &MaiaObject::aresponse, [&](QVariant& v, QNetworkReply*) {
        ++answer.responses;
        answer.value = v;
    });
    QObject::connect(call, &MaiaObject::fault, [&](int code, const QString& text, QNetworkReply*) {
        ++answer.faults;
        answer.code = code;
        answer.text = text;
    });
    call->parseResponse(response, nullptr);
    // No event loop runs here, so the pending deletion is carried out by hand. It has to happen
    // before the return, since the connected lambdas hold references to the local answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answer;
}

// The whole documents are compared exactly, so this prefix includes the line end that follows the
// declaration.
const QString Declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once per row, so the two names
// must be changed together.
class TestXmlRpcValues : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreWrittenInTheirXmlRpcForm_data();
    void valuesAreWrittenInTheirXmlRpcForm();
    void everyTypeReadsBackAsWritten_data();
    void everyTypeReadsBackAsWritten();
    void readerIsLenientAboutNamesAndTexts_data();
    void readerIsLenientAboutNamesAndTexts();
    void unsupportedTypesAreLeftOutAndReported();
    void dateTimeSuffixIsTheZonesWholeHours_data();
    void dateTimeSuffixIsTheZonesWholeHours();
    void dateTimeInTheWritersFormReadsBackAsTheSameInstant();
    void localDateTimeCarriesTheLocalOffset();
    void textsXmlCannotCarryAreLeftOutNeverChanged_data();
    void textsXmlCannotCarryAreLeftOutNeverChanged();
    void callResponseAndFaultDocuments();
    void aSecretWrittenIntoTheCallReadsBackAsWrittenWhole_data();
    void aSecretWrittenIntoTheCallReadsBackAsWrittenWhole();
    void responsesAreDeliveredAsValueOrFault_data();
    void responsesAreDeliveredAsValueOrFault();
    void callObjectOutlivesItsSignalAndAnswersOnce();
    void deeplyNestedAnswerReadsWithoutExhaustingTheStack();
    void answerNestedPastTheParsersDepthIsAFault();
};

void TestXmlRpcValues::valuesAreWrittenInTheirXmlRpcForm_data()
{
    // The order of the columns is the order of the << operands in each row, and the test fetches
    // them by these names and types.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("xml");

    QTest::newRow("true") << QVariant(true) << "<value><boolean>1</boolean></value>";
    QTest::newRow("false") << QVariant(false) << "<value><boolean>0</boolean></value>";
    QTest::newRow("negative int") << QVariant(-5) << "<value><int>-5</int></value>";
    QTest::newRow("double") << QVariant(1.5) << "<value><double>1.5</double></value>";
    // Six significant digits are written, so 123456.7 loses its fraction. A double reads back
    // exactly only if six digits can hold it, as -2.5e-7 does in the round-trip rows.
    QTest::newRow("double 6 digits") << QVariant(123456.7) << "<value><double>123457</double></value>";
    QTest::newRow("small double") << QVariant(0.0000125) << "<value><double>1.25e-05</double></value>";
    QTest::newRow("large double") << QVariant(1e6) << "<value><double>1e+06</double></value>";
    QTest::newRow("escaped string") << QVariant(QStringLiteral("a<b&c")) << "<value><string>a&lt;b&amp;c</string></value>";
    // A null QString is written like an empty one, with an opening and a closing tag. The data
    // element of an empty array, which has no children, closes itself instead.
    QTest::newRow("empty string") << QVariant(QString()) << "<value><string></string></value>";
    QTest::newRow("beyond the basic plane, as the character")
        << QVariant(QStringLiteral("a\U0001F600b")) << QStringLiteral("<value><string>a\U0001F600b</string></value>");
    QTest::newRow("base64") << QVariant(QByteArray("Velmo!")) << "<value><base64>VmVsbW8h</base64></value>";
    // Two bytes fill 16 of the 24 bits in a base64 group, so one padding sign follows. The six
    // bytes of the row above fill two groups and need none.
    QTest::newRow("padded base64") << QVariant(QByteArray("ab")) << "<value><base64>YWI=</base64></value>";
    QTest::newRow("array in order")
        << QVariant(QVariantList {1, QStringLiteral("x")})
        << "<value><array><data><value><int>1</int></value><value><string>x</string></value></data></array></value>";
    QTest::newRow("empty array") << QVariant(QVariantList()) << "<value><array><data/></array></value>";
    // The map is given b first, but QVariantMap is sorted by key, so the member a is written first
    // whatever the order of insertion.
    QTest::newRow("struct members by key")
        << QVariant(QVariantMap {{"b", 2}, {"a", 1}})
        << "<value><struct><member><name>a</name><value><int>1</int></value></member>"
           "<member><name>b</name><value><int>2</int></value></member></struct></value>";
    // The offset is 7200 seconds, two hours east, and the suffix is -2: the sign is the reverse of
    // the usual ISO 8601 one.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2015, 3, 7), QTime(13, 5, 9), Qt::OffsetFromUTC, 7200))
                               << "<value><dateTime.iso8601>2015-03-07T13:05:09-2</dateTime.iso8601></value>";
}

void TestXmlRpcValues::valuesAreWrittenInTheirXmlRpcForm()
{
    QFETCH(QVariant, value);
    QFETCH(QString, xml);
    QCOMPARE(written(value), xml);
}

void TestXmlRpcValues::everyTypeReadsBackAsWritten_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    // The two ends of int guard against a reader that goes through a narrower or an unsigned type.
    QTest::newRow("int min") << QVariant(std::numeric_limits<int>::min());
    QTest::newRow("int max") << QVariant(std::numeric_limits<int>::max());
    QTest::newRow("double") << QVariant(-2.5e-7);
    QTest::newRow("string") << QVariant(QStringLiteral("Größe µs \"quoted\" <tag> & 'so'"));
    QTest::newRow("string with spaces only") << QVariant(QStringLiteral("   "));
    QTest::newRow("string beyond the basic plane") << QVariant(QStringLiteral("\U0001F600\U00020BB7 x \U0010FFFD"));
    QTest::newRow("empty string") << QVariant(QStringLiteral(""));
    // The length is passed because the first byte is zero; without it the literal would be taken
    // as an empty C string.
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01\xfe\xff", 4));
    QTest::newRow("empty bytes") << QVariant(QByteArray());
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2015, 3, 7), QTime(13, 5, 9), Qt::OffsetFromUTC, -5 * 3600));
    QTest::newRow("empty array") << QVariant(QVariantList());
    QTest::newRow("empty struct") << QVariant(QVariantMap());
    const QVariantMap inner {{"name", QStringLiteral("Mira")}, {"empty", QString()}, {"ok", true}};
    const QVariantList mixed {1, 2.5, QStringLiteral("three"), QVariantList {QVariantList {4}}, inner};
    QTest::newRow("nested array") << QVariant(mixed);
    // The empty key checks that a member with an empty name is written and found again rather than
    // dropped.
    QTest::newRow("nested struct") << QVariant(QVariantMap {{"list", mixed}, {"inner", inner}, {"", 0}});
    QTest::newRow("member name beyond the basic plane")
        << QVariant(QVariantMap {{QStringLiteral("k\U0001F600"), QStringLiteral("\U0001F600")}});
}

void TestXmlRpcValues::everyTypeReadsBackAsWritten()
{
    QFETCH(QVariant, value);
    // The element goes straight from the writer to the reader without becoming text, so this
    // covers the mapping of types and not escaping or parsing. The secret tests further down go
    // through text.
    const QVariant back = MaiaObject::fromXml(MaiaObject::toXml(value));
    // QVariant equality may convert between types, so an int could pass for a double of the same
    // value. The type is therefore compared first.
    QCOMPARE(back.userType(), value.userType());
    QCOMPARE(back, value);
}

void TestXmlRpcValues::readerIsLenientAboutNamesAndTexts_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariant>("value");

    // An element without children is an empty string, not an invalid value; the comparison of
    // types in the test keeps the two apart.
    QTest::newRow("no children") << "<value/>" << QVariant(QString(""));
    QTest::newRow("bare text") << "<value>abc</value>" << QVariant(QStringLiteral("abc"));
    // Element names are matched without regard to case, and i4 is read as an int just like the int
    // element.
    QTest::newRow("upper-case names") << "<VALUE><I4>7</I4></VALUE>" << QVariant(7);
    // A number that cannot be converted becomes zero of the declared type. The caller cannot tell
    // it from a zero that was really sent.
    QTest::newRow("int not a number") << "<value><int>seven</int></value>" << QVariant(0);
    QTest::newRow("double not a number") << "<value><double>x</double></value>" << QVariant(0.0);
    // Case is ignored for the word true, but the text is not trimmed and other words are false:
    // TRUE is true, while yes and a 1 after a blank are both false.
    QTest::newRow("boolean TRUE") << "<value><boolean>TRUE</boolean></value>" << QVariant(true);
    QTest::newRow("boolean yes") << "<value><boolean>yes</boolean></value>" << QVariant(false);
    QTest::newRow("boolean blank 1") << "<value><boolean> 1</boolean></value>" << QVariant(false);
    // Blanks and line ends inside the base64 text are skipped, so this decodes like VmVsbW8h.
    QTest::newRow("base64 with line breaks") << "<value><base64>Vm\nVs bW8h</base64></value>" << QVariant(QByteArray("Velmo!"));
    // This and the next two rows give an invalid QVariant: nil, a type the reader does not know,
    // and a root element that is not a value.
    QTest::newRow("nil") << "<value><nil/></value>" << QVariant();
    QTest::newRow("unknown type") << "<value><float>1</float></value>" << QVariant();
    QTest::newRow("not a value") << "<param><int>1</int></param>" << QVariant();
    // Without a zone suffix the time is taken as local time, which is what this QDateTime
    // constructor means too.
    QTest::newRow("compact date-time")
        << "<value><dateTime.iso8601>20150307T13:05:09</dateTime.iso8601></value>"
        << QVariant(QDateTime(QDate(2015, 3, 7), QTime(13, 5, 9)));
    QTest::newRow("datetime name") << "<value><DateTime>20150307T13:05:09</DateTime></value>"
                                   << QVariant(QDateTime(QDate(2015, 3, 7), QTime(13, 5, 9)));
    // A zone with a colon is not understood. The result is still a QVariant of type QDateTime but
    // holds an invalid date-time, so a caller has to check isValid and not just the type.
    QTest::newRow("iso date-time with colon zone")
        << "<value><dateTime.iso8601>2015-03-07T13:05:09+02:00</dateTime.iso8601></value>" << QVariant(QDateTime());
    // An entry that cannot be read keeps its place as an invalid value, so the indexes of later
    // entries do not shift. The writer does the opposite and drops an entry it cannot write.
    QTest::newRow("array entry not a value")
        << "<value><array><data><value><int>1</int></value><x/></data></array></value>"
        << QVariant(QVariantList {1, QVariant()});
    QTest::newRow("struct keeps the later of two members")
        << "<value><struct><member><name>a</name><value>1</value></member>"
           "<member><name>a</name><value>2</value></member></struct></value>"
        << QVariant(QVariantMap {{"a", QStringLiteral("2")}});
    QTest::newRow("struct member without name")
        << "<value><struct><member><value><int>3</int></value></member></struct></value>"
        << QVariant(QVariantMap {{"", 3}});
    // The name and the value are looked for among all descendants of the member, not only among
    // its direct children.
    QTest::newRow("struct name and value found deeper")
        << "<value><struct><member><x><name>k</name></x><y><value><int>4</int></value></y></member></struct></value>"
        << QVariant(QVariantMap {{"k", 4}});
}

void TestXmlRpcValues::readerIsLenientAboutNamesAndTexts()
{
    QFETCH(QString, xml);
    QFETCH(QVariant, value);
    const QVariant result = read(xml);
    QCOMPARE(result.userType(), value.userType());
    QCOMPARE(result, value);
}

void TestXmlRpcValues::unsupportedTypesAreLeftOutAndReported()
{
    const QVariant names = QStringList {"a", "b"};

    // ignoreMessage must come before the call that warns. It swallows one message with exactly
    // this text, and the test fails if that message never arrives, so it also proves that the
    // warning was given.
    QTest::ignoreMessage(QtWarningMsg, "XML-RPC: a value of type QStringList has no XML-RPC form and is left out");
    QVERIFY(MaiaObject::toXml(names).isNull());

    // Inside an array the entry is left out, so the array has one value fewer.
    QTest::ignoreMessage(QtWarningMsg, "XML-RPC: a value of type qlonglong has no XML-RPC form and is left out");
    // The type decides and not the value: 2 would fit an int, but as a qlonglong it is left out.
    QCOMPARE(written(QVariantList {1, qlonglong(2)}), QStringLiteral("<value><array><data><value><int>1</int></value></data></array></value>"));

    // A call keeps an empty param in its place.
    QTest::ignoreMessage(QtWarningMsg, "XML-RPC: a value of type QStringList has no XML-RPC form and is left out");
    const QString call = MaiaObject::prepareCall("m", {names});
    QVERIFY2(call.contains("<param/>"), qPrintable(call));

    // Callers find them before anything is written.
    QCOMPARE(MaiaObject::unsupportedType(QVariantList {1, QStringLiteral("x")}), QString());
    // The search goes down through lists and maps: the uint sits in a list, inside a map, inside
    // the outer list.
    QCOMPARE(MaiaObject::unsupportedType(QVariantList {1, QVariantMap {{"k", QVariantList {uint(3)}}}}), QStringLiteral("uint"));
    // A list that holds one invalid QVariant, not an empty list. Having no type to name, the entry
    // is reported as invalid.
    QCOMPARE(MaiaObject::unsupportedType(QList<QVariant> {QVariant()}), QStringLiteral("invalid"));
    QCOMPARE(MaiaObject::unsupportedType(QVariant(QDate(2015, 3, 7))), QStringLiteral("QDate"));
    // QDateTime is a supported type, but a date-time that is not valid has no text to write, so it
    // is reported under its type name.
    QCOMPARE(MaiaObject::unsupportedType(QVariant(QDateTime())), QStringLiteral("QDateTime"));
}

void TestXmlRpcValues::dateTimeSuffixIsTheZonesWholeHours_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");

    const QDate day(2015, 3, 7);
    // Takes the local wall time and the offset in minutes east of UTC. The seconds are fixed at 9,
    // which shows that they are padded to two digits.
    auto at = [&](int h, int m, int offsetMinutes) {
        return QDateTime(day, QTime(h, m, 9), Qt::OffsetFromUTC, offsetMinutes * 60);
    };
    QTest::newRow("two hours east") << at(13, 5, 120) << "2015-03-07T13:05:09-2";
    QTest::newRow("five hours west") << at(13, 5, -300) << "2015-03-07T13:05:09+5";
    // An offset of zero is written with a minus sign, so UTC gives -0 and not +0.
    QTest::newRow("UTC") << at(13, 5, 0) << "2015-03-07T13:05:09-0";
    // The date and time stay local while only the suffix tells the zone. In UTC this is 22:30 on 6
    // March, and the next row is 04:30 on 8 March, yet both texts keep the 7th.
    QTest::newRow("after midnight east") << at(0, 30, 120) << "2015-03-07T00:30:09-2";
    QTest::newRow("before midnight west") << at(23, 30, -300) << "2015-03-07T23:30:09+5";
    // The suffix comes from the offset itself: 330 minutes give 5 whole hours. Subtracting the
    // hours on the clock would give 12 - 6 = 6 here, because 12:20 is 06:50 UTC, but 12 - 7 = 5 in
    // the next row.
    QTest::newRow("half-hour zone early") << at(12, 20, 330) << "2015-03-07T12:20:09-5";
    QTest::newRow("half-hour zone late") << at(12, 40, 330) << "2015-03-07T12:40:09-5";
    // -210 minutes are cut toward zero to -3 hours and written as +3; rounding down would give +4.
    QTest::newRow("half-hour zone west") << at(12, 40, -210) << "2015-03-07T12:40:09+3";
    QTest::newRow("fourteen east") << at(1, 0, 14 * 60) << "2015-03-07T01:00:09-14";
    QTest::newRow("twelve west") << at(23, 0, -12 * 60) << "2015-03-07T23:00:09+12";
    QTest::newRow("in UTC") << QDateTime(day, QTime(13, 5, 9), Qt::UTC) << "2015-03-07T13:05:09-0";
}

void TestXmlRpcValues::dateTimeSuffixIsTheZonesWholeHours()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    QCOMPARE(MaiaObject::dateTimeText(value), text);
}

void TestXmlRpcValues::dateTimeInTheWritersFormReadsBackAsTheSameInstant()
{
    // Only whole hours are used, because the suffix drops the minutes of a zone and such a time
    // would read back as another instant. At 00:30 the eastern offsets from 2 hours on also put
    // the UTC date on the day before.
    for (int offsetHours : {-12, -5, 0, 2, 14}) {
        const QDateTime value(QDate(2015, 3, 7), QTime(0, 30, 9), Qt::OffsetFromUTC, offsetHours * 3600);
        const QDateTime back = MaiaObject::dateTimeFromText(MaiaObject::dateTimeText(value));
        QVERIFY2(back.isValid(), qPrintable(MaiaObject::dateTimeText(value)));
        // Compared in UTC, so the test depends on the instant and not on how the reader represents
        // the offset. It fails if the reader does not reverse the sign again.
        QCOMPARE(back.toUTC(), value.toUTC());
    }
    // A month of 13 and an empty text both have to give an invalid date-time instead of one moved
    // to the nearest real date.
    QVERIFY(!MaiaObject::dateTimeFromText("2015-13-07T13:05:09-2").isValid());
    QVERIFY(!MaiaObject::dateTimeFromText("").isValid());
}

void TestXmlRpcValues::localDateTimeCarriesTheLocalOffset()
{
    // The one date-time the upload sends is the current local time.
    const QDateTime now = QDateTime::currentDateTime();
    // Integer division cuts toward zero, as the suffix does, so the test also holds on a machine
    // in a half-hour zone.
    const int offsetHours = now.offsetFromUtc() / 3600;
    const QString expected = offsetHours > 0 ? QStringLiteral("-%1").arg(offsetHours) : QStringLiteral("+%1").arg(-offsetHours);
    const QString text = MaiaObject::dateTimeText(now);
    // Zero is handled apart because the expression above would give +0, while the writer uses -0.
    QVERIFY2(text.endsWith(offsetHours == 0 ? QStringLiteral("-0") : expected), qPrintable(text));
    QVERIFY(text.startsWith(now.toString("yyyy-MM-dd'T'hh:mm:ss")));
}

namespace {

// Texts of every kind, and whether XML 1.0 can carry them (and a call
// therefore sends them).
void AddTextsOfEveryKind()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("carried");
    // The two UTF-16 halves of U+1F600. They make one character only when high comes directly
    // before low.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("letters and digits") << QStringLiteral("s3cr3t") << true;
    QTest::newRow("markup") << QStringLiteral("a<b>&c\"d'e]]>f") << true;
    // An XML parser turns a bare carriage return into a line feed, so this text survives a trip
    // through a document only if the carriage returns are written as character references.
    QTest::newRow("line ends and tabs") << QStringLiteral("a\r\nb\tc\rd") << true;
    QTest::newRow("beyond ASCII") << QStringLiteral("Gr\u00fc\u00dfe \u4e2d\u6587 \u05e9\u05dc\u05d5\u05dd \ufffd")
                                  << true;
    QTest::newRow("beyond the basic plane") << QStringLiteral("a\U0001F600b") << true;
    QTest::newRow("only characters beyond the basic plane") << QStringLiteral("\U0001F511\U0001F600") << true;
    QTest::newRow("the last character there is") << QStringLiteral("x\U0010FFFD") << true;
    QTest::newRow("empty") << QString() << true;
    // The escape takes exactly four digits, so cd are two ordinary letters after U+0001.
    QTest::newRow("a control character") << QStringLiteral("ab\u0001cd") << false;
    QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("x") << false;
    QTest::newRow("unit separator") << QStringLiteral("a\u001f") << false;
    QTest::newRow("form feed") << QStringLiteral("a\u000cb") << false;
    // The limit lies just below: U+FFFD, used in the row beyond ASCII, is allowed in XML, while
    // U+FFFE and U+FFFF are not.
    QTest::newRow("U+FFFE") << QStringLiteral("a\ufffe") << false;
    QTest::newRow("U+FFFF") << QStringLiteral("\uffffa") << false;
    QTest::newRow("a lone high half") << QString(high) + QStringLiteral("x") << false;
    QTest::newRow("a lone high half at the end") << QStringLiteral("x") + high << false;
    QTest::newRow("a lone low half") << QStringLiteral("x") + low << false;
    // Both halves are present, so a check that only counts them would accept this text; the order
    // has to be checked too.
    QTest::newRow("halves in the wrong order") << QString(low) + high << false;
}

} // namespace

void TestXmlRpcValues::textsXmlCannotCarryAreLeftOutNeverChanged_data()
{
    AddTextsOfEveryKind();
}

void TestXmlRpcValues::textsXmlCannotCarryAreLeftOutNeverChanged()
{
    QFETCH(QString, text);
    QFETCH(bool, carried);
    // canCarry is asked three ways: for the text itself, for the text as a value deep inside a
    // list and a map, and for the text as a key. All three must agree, since a name can spoil a
    // document as well as a value can.
    QCOMPARE(MaiaObject::canCarry(text), carried);
    QCOMPARE(MaiaObject::canCarry(QVariant(QVariantList {1, QVariantMap {{"k", text}}})), carried);
    QCOMPARE(MaiaObject::canCarry(QVariant(QVariantMap {{text, 1}})), carried);
    if (carried) {
        // Whole: as a value, and as a member's name.
        QCOMPARE(MaiaObject::fromXml(MaiaObject::toXml(text)), QVariant(text));
        const QVariantMap map {{text, 1}};
        QCOMPARE(MaiaObject::fromXml(MaiaObject::toXml(map)), QVariant(map));
        return;
    }
    // Never changed to fit, and never named in the warning (it may be a password).
    QTest::ignoreMessage(QtWarningMsg, "XML-RPC: a text holding a character XML cannot carry is left out");
    QCOMPARE(written(text), QStringLiteral("<null>"));
    QTest::ignoreMessage(QtWarningMsg, "XML-RPC: a member whose name holds a character XML cannot carry is left out");
    // Only the member with the bad name is dropped. The struct is still written, with k as its one
    // remaining member.
    QCOMPARE(written(QVariantMap {{text, 1}, {"k", 2}}),
        QStringLiteral("<value><struct><member><name>k</name><value><int>2</int></value></member></struct></value>"));
    // A call keeps an empty param in its place.
    QTest::ignoreMessage(QtWarningMsg, "XML-RPC: a text holding a character XML cannot carry is left out");
    const QString call = MaiaObject::prepareCall("m", {text});
    QVERIFY2(call.contains("<param/>"), qPrintable(call));
}

void TestXmlRpcValues::callResponseAndFaultDocuments()
{
    // The whole layout is fixed here, with one blank of indentation per level. The string 1.5,2
    // stays a single string inside the array and is not split or read as numbers.
    QCOMPARE(MaiaObject::prepareCall("SendReading", {QStringLiteral("e1"), 2, QVariantList {QStringLiteral("1.5,2")}}),
        Declaration
            + "<methodCall>\n"
              " <methodName>SendReading</methodName>\n"
              " <params>\n"
              "  <param>\n"
              "   <value>\n"
              "    <string>e1</string>\n"
              "   </value>\n"
              "  </param>\n"
              "  <param>\n"
              "   <value>\n"
              "    <int>2</int>\n"
              "   </value>\n"
              "  </param>\n"
              "  <param>\n"
              "   <value>\n"
              "    <array>\n"
              "     <data>\n"
              "      <value>\n"
              "       <string>1.5,2</string>\n"
              "      </value>\n"
              "     </data>\n"
              "    </array>\n"
              "   </value>\n"
              "  </param>\n"
              " </params>\n"
              "</methodCall>\n");
    QCOMPARE(MaiaObject::prepareCall("ValidateUser", {}),
        Declaration + "<methodCall>\n <methodName>ValidateUser</methodName>\n <params/>\n</methodCall>\n");

    QCOMPARE(MaiaObject::prepareResponse(0),
        Declaration
            + "<methodResponse>\n <params>\n  <param>\n   <value>\n    <int>0</int>\n   </value>\n  </param>\n"
              " </params>\n</methodResponse>\n");
    // An invalid result writes params without any param, and reading such an answer delivers an
    // invalid value again, not a fault.
    QCOMPARE(MaiaObject::prepareResponse(QVariant()), Declaration + "<methodResponse>\n <params/>\n</methodResponse>\n");

    const MaiaFault fault(-32601, QStringLiteral("server error: requested method not found"));
    // The two members come in key order, faultCode before faultString.
    QCOMPARE(fault.toString(),
        Declaration
            + "<methodResponse>\n"
              " <fault>\n"
              "  <value>\n"
              "   <struct>\n"
              "    <member>\n"
              "     <name>faultCode</name>\n"
              "     <value>\n"
              "      <int>-32601</int>\n"
              "     </value>\n"
              "    </member>\n"
              "    <member>\n"
              "     <name>faultString</name>\n"
              "     <value>\n"
              "      <string>server error: requested method not found</string>\n"
              "     </value>\n"
              "    </member>\n"
              "   </struct>\n"
              "  </value>\n"
              " </fault>\n"
              "</methodResponse>\n");

    // A copy for the meta-type system keeps both entries and the parent.
    QObject owner;
    // The owner is declared before its children on purpose. Locals are destroyed in reverse order,
    // so original and copy leave the parent first; an owner destroyed earlier would try to delete
    // these stack objects itself.
    const MaiaFault original(4, QStringLiteral("stopped"), &owner);
    const MaiaFault copy(original);
    QCOMPARE(copy.parent(), &owner);
    QCOMPARE(copy.toString(), original.toString());
    // The temporary fault is gone after this line, so the code read below comes from the copy kept
    // in the QVariant.
    const QVariant boxed = QVariant::fromValue(MaiaFault(7, "x"));
    QVERIFY(boxed.canConvert<MaiaFault>());
    QCOMPARE(boxed.value<MaiaFault>().code(), 7);
}

void TestXmlRpcValues::aSecretWrittenIntoTheCallReadsBackAsWrittenWhole_data()
{
    AddTextsOfEveryKind();
}

void TestXmlRpcValues::aSecretWrittenIntoTheCallReadsBackAsWrittenWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, carried);
    const QList<QVariant> args {QStringLiteral("ann"), text, 4, QVariantList {QStringLiteral("x")}};
    // The 1 is the index in args of the argument to be treated as the secret, here text.
    const QByteArray spliced = MaiaObject::prepareCallBytes("StartExperiment", args, 1);
    // This is stricter than prepareCall, which leaves an empty param for such a text and still
    // returns a document. A caller must treat empty bytes as a call that cannot be sent.
    if (!carried) {
        // Refused whole: no document that would carry another secret.
        QVERIFY(spliced.isEmpty());
        return;
    }

    // What the peer reads from a document: the method and the parameters.
    auto values = [](const QByteArray& call) {
        QDomDocument doc;
        QList<QVariant> read;
        if (!doc.setContent(call))
            return QList<QVariant> {QStringLiteral("<not well formed>")};
        // The method name comes first in the result and the parameters follow in document order,
        // so one list comparison covers names, values, count and order.
        const QDomElement root = doc.documentElement();
        read << root.firstChildElement("methodName").text();
        for (QDomElement param = root.firstChildElement("params").firstChildElement("param"); !param.isNull();
             param = param.nextSiblingElement("param"))
            read << MaiaObject::fromXml(param.firstChildElement());
        return read;
    };
    const QList<QVariant> expected {
        QStringLiteral("StartExperiment"), QStringLiteral("ann"), text, 4, QVariantList {QStringLiteral("x")}};
    // Only the meaning is compared with the spliced document, so its bytes may differ from those
    // of the document written whole.
    QCOMPARE(values(spliced), expected);
    // The document written whole reads the same.
    const QByteArray whole = MaiaObject::prepareCall("StartExperiment", args).toUtf8();
    QCOMPARE(values(whole), expected);
    // Without a secret, or naming no string, it is the document written whole.
    QCOMPARE(MaiaObject::prepareCallBytes("StartExperiment", args, -1), whole);
    QCOMPARE(MaiaObject::prepareCallBytes("StartExperiment", args, 2), whole);
}

void TestXmlRpcValues::responsesAreDeliveredAsValueOrFault_data()
{
    QTest::addColumn<QString>("response");
    // When isFault is false the test ignores code and text, and when it is true it ignores value;
    // the rows just fill those columns with neutral entries.
    QTest::addColumn<bool>("isFault");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("result") << MaiaObject::prepareResponse(QVariantMap {{"name", "Mira"}}) << false
                            << QVariant(QVariantMap {{"name", "Mira"}}) << 0 << QString();
    // The name of the root is not checked; its first child decides whether the document is a
    // result, a fault or neither.
    QTest::newRow("root of any name")
        << "<anything><params><param><value><int>3</int></value></param></params></anything>" << false << QVariant(3) << 0
        << QString();
    QTest::newRow("empty params") << "<methodResponse><params/></methodResponse>" << false << QVariant() << 0 << QString();
    QTest::newRow("param without value")
        << "<methodResponse><params><param/></params></methodResponse>" << false << QVariant() << 0 << QString();
    QTest::newRow("fault document") << MaiaFault(2, "Authentification failed").toString() << true << QVariant() << 2
                                    << "Authentification failed";
    QTest::newRow("fault without code")
        << "<methodResponse><fault><value><struct><member><name>faultString</name><value>x</value></member>"
           "</struct></value></fault></methodResponse>"
        << true << QVariant() << 0 << "x";
    // The 9 is not taken for a code. A fault that is not a struct still arrives as a fault, with
    // code 0 and an empty text.
    QTest::newRow("fault not a struct") << "<methodResponse><fault><value><int>9</int></value></fault></methodResponse>"
                                        << true << QVariant() << 0 << "";
    QTest::newRow("empty text") << "" << true << QVariant() << -32700
                                << "parse error: response not well formed at line 1: unexpected end of file";
    QTest::newRow("not well formed") << "<methodResponse>\n<params>\n</methodResponse>" << true << QVariant() << -32700
                                     << "parse error: response not well formed at line 3: tag mismatch";
    // This parses as XML, so the code is -32600 and not -32700. It is what a web server's error
    // page looks like to the reader.
    QTest::newRow("wrong first child") << "<html><body>Not found</body></html>" << true << QVariant() << -32600
                                       << "parse error: invalid xml-rpc. not conforming to the XML-RPC format.";
    QTest::newRow("root without child") << "<methodResponse/>" << true << QVariant() << -32600
                                        << "parse error: invalid xml-rpc. not conforming to the XML-RPC format.";
}

void TestXmlRpcValues::responsesAreDeliveredAsValueOrFault()
{
    QFETCH(QString, response);
    QFETCH(bool, isFault);
    QFETCH(QVariant, value);
    QFETCH(int, code);
    QFETCH(QString, text);

    const Answer answer = parse(response);
    // Exactly one signal may arrive for each response, whatever its content; the next line then
    // checks that it was the right one.
    QCOMPARE(answer.responses + answer.faults, 1);
    QCOMPARE(answer.faults == 1, isFault);
    if (isFault) {
        QCOMPARE(answer.code, code);
        QCOMPARE(answer.text, text);
    } else {
        QCOMPARE(answer.value, value);
    }
}

void TestXmlRpcValues::callObjectOutlivesItsSignalAndAnswersOnce()
{
    // QPointer becomes null when the object is destroyed, so the test can ask whether it still
    // exists without touching freed memory.
    QPointer<MaiaObject> call = new MaiaObject;
    bool aliveInSlot = false;
    int answers = 0;
    connect(call, &MaiaObject::aresponse, [&](QVariant&, QNetworkReply*) {
        ++answers;
        // A receiver may process events; the sender must still be there after.
        QCoreApplication::processEvents();
        aliveInSlot = !call.isNull();
    });
    call->parseResponse(MaiaObject::prepareResponse(1), nullptr);
    QVERIFY(aliveInSlot);
    QVERIFY(!call.isNull());
    // The object still exists but has already answered, so a second response must be dropped
    // without a signal.
    call->parseResponse(MaiaObject::prepareResponse(2), nullptr);
    QCOMPARE(answers, 1);
    // Runs the event loop until the deferred deletion has happened and fails if the object is
    // still there when the time runs out.
    QTRY_VERIFY(call.isNull());
}

namespace {

// Builds an answer whose value is the int 1 inside depth arrays. Each array adds three element
// levels, value, array and data, to the three around the whole and the two of the innermost value.
// The text has no line ends.
QString nestedArrays(int depth)
{
    QString xml = "<methodResponse><params><param>";
    for (int i = 0; i < depth; ++i)
        xml += "<value><array><data>";
    xml += "<value><int>1</int></value>";
    for (int i = 0; i < depth; ++i)
        xml += "</data></array></value>";
    xml += "</param></params></methodResponse>";
    return xml;
}

} // namespace

void TestXmlRpcValues::deeplyNestedAnswerReadsWithoutExhaustingTheStack()
{
    // Within what the document parser takes, but past the value reader's limit.
    const int depth = 150;
    const Answer answer = parse(nestedArrays(depth));
    QCOMPARE(answer.responses, 1);
    // The outer levels are kept; the ones past the nesting limit read as invalid.
    QVariant level = answer.value;
    int levels = 0;
    while (level.userType() == QMetaType::QVariantList) {
        // The entry past the limit is kept as an invalid value and not dropped, so even the last
        // list has one entry.
        QCOMPARE(level.toList().size(), 1);
        level = level.toList().first();
        ++levels;
    }
    // The walk ends at an invalid value and not at the int 1, which shows that the reader stopped
    // before the innermost level.
    QVERIFY(!level.isValid());
    // The bounds are loose, so the reader's own limit may be changed without touching this test as
    // long as it stays between them.
    QVERIFY(levels > 10);
    QVERIFY(levels < depth);
}

void TestXmlRpcValues::answerNestedPastTheParsersDepthIsAFault()
{
    // A few hundred kilobytes that would overflow the DOM parser's stack.
    const Answer answer = parse(nestedArrays(20000));
    // With 3 * 20000 + 5 = 60005 levels the document is refused while it is being parsed, and the
    // caller gets an ordinary fault with the same code as for text that is not well formed.
    QCOMPARE(answer.faults, 1);
    QCOMPARE(answer.code, -32700);
    QCOMPARE(answer.text, QStringLiteral("parse error: response not well formed at line 1: nested deeper than 512 levels"));
}

// Supplies main with an application object, which the deferred deletions and processEvents above
// depend on. The include that follows is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestXmlRpcValues)
#include "tst_xmlrpc_values.moc"
