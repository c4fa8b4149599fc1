/*
 * Checks how a pods XML text is parsed and how one pod is picked from it by view index and data
 * file key. A small helper runs the path from text to parsed definitions to chosen element and
 * reduces the outcome to the pod's id, empty when nothing matches. The order of views and pods in
 * the inline inputs decides the expected ids.
 */
#include "services/pods/StatDefinitions.h"

#include <gtest/gtest.h>

namespace {

// The id of the chosen pod, "" when none.
QString chosen(const QByteArray &xml, int indexView, const QString &key)
{
    // EXPECT_TRUE records a failed parse but lets the function go on, so the return line tests d
    // again before using it.
    const auto d = StatDefinitions::parse(xml);
    EXPECT_TRUE(d);
    return d ? d->choose(indexView, key).attribute(QStringLiteral("id")) : QString();
}

TEST(StatDefinitionsTest, ChoosesTheLastMatchOfTheViewAtIndexPlusDelta)
{
    // The key os.xml fits a dataSource of os as well as os.xml, while osx and o show that sharing
    // part of a name is not enough.
    const QByteArray four = "<pods>"
                            "<view><pod id='d' dataSource='os'/></view>"
                            "<view><pod id='w' dataSource='os'/></view>"
                            "<view><pod id='m1' dataSource='os'/><pod id='other' dataSource='osx'/>"
                            "<pod id='m2' dataSource='os.xml'/></view>"
                            "<view><pod id='y' dataSource='os'/></view>"
                            "</pods>";
    EXPECT_EQ(chosen(four, 0, "os.xml"), "d");
    EXPECT_EQ(chosen(four, 1, "os.xml"), "w");
    EXPECT_EQ(chosen(four, 2, "os.xml"), "m2"); // the later match
    EXPECT_EQ(chosen(four, 3, "os.xml"), "y");
    EXPECT_EQ(chosen(four, 2, "osx.xml"), "other");
    EXPECT_EQ(chosen(four, 2, "o.xml"), "");
    EXPECT_EQ(chosen(four, 4, "os.xml"), ""); // no such view

    // A delta of 1: a month reads the year's view.
    const QByteArray shifted = "<pods><view delta='1'/><view/><view><pod id='m' dataSource='os'/></view>"
                               "<view><pod id='y' dataSource='os'/></view></pods>";
    // The delta sits on the first view yet moves the request for index 2 to 3. A delta that is not
    // a number counts as 0, and -1 takes index 0 to -1, where there is no view.
    EXPECT_EQ(chosen(shifted, 2, "os.xml"), "y");
    EXPECT_EQ(chosen("<pods><view delta='x'><pod id='a' dataSource='os'/></view></pods>", 0, "os.xml"), "a");
    EXPECT_EQ(chosen("<pods><view delta='-1'><pod id='a' dataSource='os'/></view></pods>", 0, "os.xml"), "");
}

TEST(StatDefinitionsTest, DayKeysOfTheSaasFormMatchOnlyWithTheirDate)
{
    const QByteArray xml = "<pods><view><pod id='bare' dataSource='os'/>"
                           "<pod id='dated' dataSource='20260305_os'/></view></pods>";
    EXPECT_EQ(chosen(xml, 0, "20260305_os.xml"), "dated");
    // An undated pod does not stand in for a dated key.
    EXPECT_EQ(chosen("<pods><view><pod id='bare' dataSource='os'/></view></pods>", 0, "20260305_os.xml"), "");
    EXPECT_EQ(chosen("<pods><view><pod id='x' dataSource='20260305_os.xml'/></view></pods>", 0, "20260305_os.xml"),
              "x");
}

TEST(StatDefinitionsTest, NotXmlIsNoDefinitions)
{
    EXPECT_FALSE(StatDefinitions::parse("<pods><view>"));
    EXPECT_FALSE(StatDefinitions::parse("Internal error"));
    EXPECT_FALSE(StatDefinitions::parse(""));
    const auto empty = StatDefinitions::parse("<pods/>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->views().isEmpty());
    EXPECT_TRUE(empty->choose(0, "os.xml").isNull());
}

} // namespace
