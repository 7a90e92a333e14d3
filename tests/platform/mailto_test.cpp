// Mail links: the stored address as one part, subject and body encoded, the
// body's line breaks as CR LF.
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "platform/mailto.h"

namespace {

TEST(MailtoLink, AddressIsOnePart) {
    struct Case {
        const char* address;
        const char* encoded;
    };
    // Characters with a meaning in a link are kept as part of the address: ? becomes %3F and #
    // becomes %23, so neither starts a query or a fragment. A % becomes %25, so a%20b does not
    // turn into a blank when decoded.
    const Case cases[] = {
        {"meier@example.ch", "mailto:meier@example.ch"},
        {"", "mailto:"},
        {"hans müller@x.ch", "mailto:hans%20m%C3%BCller@x.ch"},
        {"a@x.ch?cc=b@y.ch", "mailto:a@x.ch%3Fcc=b@y.ch"},
        {"a@x.ch#body=x", "mailto:a@x.ch%23body=x"},
        {"a%20b@x.ch", "mailto:a%2520b@x.ch"},
    };
    for (const Case& c : cases) {
        const QUrl link = platform::mailtoLink(QString::fromUtf8(c.address));
        EXPECT_EQ(link.toEncoded(), QByteArray(c.encoded)) << c.address;
        EXPECT_EQ(link.path(QUrl::FullyDecoded), QString::fromUtf8(c.address));
        EXPECT_FALSE(link.hasQuery());
    }
}

TEST(MailtoLink, SubjectAndBody) {
    const QUrl link = platform::mailtoLink(QStringLiteral("a@x.ch"), QStringLiteral("Offerte 17 & mehr"),
                                           QStringLiteral("Guten Tag\rZeile 2\nZeile 3\r\nx=1+2?"));
    // The lone CR, the lone LF and the CR LF pair each give one %0D%0A, so the pair is not
    // doubled. An unencoded & would end the subject early and start another query item.
    EXPECT_EQ(link.toEncoded(), QByteArray("mailto:a@x.ch?subject=Offerte%2017%20%26%20mehr&body=Guten%20Tag%0D%0AZeile%202"
                                           "%0D%0AZeile%203%0D%0Ax%3D1%2B2%3F"));
    // Reading the items back shows that decoding restores the text, with the body's breaks now CR
    // LF.
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Offerte 17 & mehr"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Guten Tag\r\nZeile 2\r\nZeile 3\r\nx=1+2?"));
}

}  // namespace
