// Matrix and point properties in a document: the "transform" and "point2d"
// attributes they write, and what they read back or report.
#include "a2dSerTestSupport.h"

#include "artbase/a2dMatrixProperties.h"

#include <string>

namespace
{

using a2dSerTest::LoadXml;
using a2dSerTest::SaveXml;

// An object that keeps its matrix and its point in the property list.
class MatrixHolder : public a2dObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    MatrixHolder() = default;

    static a2dPropertyIdMatrix* MatrixId()
    {
        static a2dPropertyIdMatrix* id = Register(new a2dPropertyIdMatrix("Matrix", 0, a2dAffineMatrix()));
        return id;
    }
    static a2dPropertyIdPoint2D* PointId()
    {
        static a2dPropertyIdPoint2D* id = Register(new a2dPropertyIdPoint2D("Point", 0, wxPoint2DDouble(0, 0)));
        return id;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new MatrixHolder(); }

private:
    template <class Id>
    static Id* Register(Id* id)
    {
        AddPropertyId(id);
        return id;
    }
};

A2D_IMPLEMENT_PROPERTY_IDS(MatrixHolder, a2dObject)

std::string Holding(const std::string& property)
{
    return "<o>\n<properties>\n" + property + "\n</properties></o>";
}

std::string OnlyReport()
{
    const a2dErrorVector& errors = a2dGeneralGlobal::GetErrors();
    return errors.size() == 1 ? errors[0].GetErrorMessage().ToStdString() : std::to_string(errors.size()) + " reports";
}

} // namespace

TEST(a2dMatrixPropertiesXmlTest, AMatrixIsWrittenAsATransformAndReadBackWithSixDigits)
{
    MatrixHolder holder;
    a2dAffineMatrix matrix;
    matrix.SetValue(0, 0, 3);
    matrix.SetValue(2, 0, 1234567.5);
    matrix.SetValue(2, 1, -0.25);
    MatrixHolder::MatrixId()->SetPropertyValue(&holder, matrix);
    const std::string xml = SaveXml(holder);
    EXPECT_NE(xml.find("<o classname=\"a2dMatrixProperty\" name=\"Matrix\" "
                       "transform=\"matrix( 3 0 0 1 1.23457e+06 -0.25 )\">\n        </o>"),
              std::string::npos)
        << xml;

    MatrixHolder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dAffineMatrix read = MatrixHolder::MatrixId()->GetPropertyValue(&loaded);
    EXPECT_EQ(read.GetValue(0, 0), 3);
    EXPECT_EQ(read.GetValue(2, 0), 1234570);
    EXPECT_EQ(read.GetValue(2, 1), -0.25);
}

TEST(a2dMatrixPropertiesXmlTest, AnInvalidTransformIsReportedWithItsLineAndAnEmptyOneChangesNothing)
{
    MatrixHolder loaded;
    ASSERT_TRUE(LoadXml(Holding("<o classname=\"a2dMatrixProperty\" name=\"Matrix\" transform=\"scale(2\"/>"), loaded));
    EXPECT_EQ(OnlyReport(), "CVG : invalid transform scale(2 at line 3");
    EXPECT_EQ(a2dGeneralGlobal::GetErrors()[0].GetErrorCode(), a2dError_XMLparse.GetErrorCode());

    MatrixHolder empty;
    ASSERT_TRUE(LoadXml(Holding("<o classname=\"a2dMatrixProperty\" name=\"Matrix\" transform=\"\"/>"), empty));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    ASSERT_NE(empty.FindProperty(MatrixHolder::MatrixId()), nullptr);
    EXPECT_TRUE(MatrixHolder::MatrixId()->GetPropertyValue(&empty).IsIdentity());
}

TEST(a2dMatrixPropertiesXmlTest, APointIsWrittenWithIndexAndFlagAndReadBack)
{
    MatrixHolder holder;
    holder.SetProperty(a2dPoint2DProperty(MatrixHolder::PointId(), wxPoint2DDouble(1.5, -2), 3, true));
    const std::string xml = SaveXml(holder);
    EXPECT_NE(xml.find("<o classname=\"a2dPoint2DProperty\" name=\"Point\" point2d=\"point2d( 1.5, -2, 3 )true\">"),
              std::string::npos)
        << xml;

    MatrixHolder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dPoint2DProperty* point =
        dynamic_cast<const a2dPoint2DProperty*>(loaded.FindProperty(MatrixHolder::PointId()));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetValue(), wxPoint2DDouble(1.5, -2));
    EXPECT_EQ(point->GetIndex(), 3);
    EXPECT_TRUE(point->GetFlag());
}

TEST(a2dMatrixPropertiesXmlTest, APointTextThatDoesNotParseIsReportedAndNotRestored)
{
    const char* const texts[] = { "point2d(1,2)", "point2d( 1, 2, 3 )maybe", "point2d( 1, x, 3 )true",
                                  "point2d( 1, 2, 3.5 )false", "(1, 2, 3)true" };
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        MatrixHolder loaded;
        ASSERT_TRUE(LoadXml(Holding(std::string("<o classname=\"a2dPoint2DProperty\" name=\"Point\" point2d=\"") + text +
                                 "\"/>"),
                         loaded));
        EXPECT_EQ(OnlyReport(), std::string("CVG : invalid point2d ") + text + " at line 3");
        const a2dPoint2DProperty* point =
            dynamic_cast<const a2dPoint2DProperty*>(loaded.FindProperty(MatrixHolder::PointId()));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetValue(), wxPoint2DDouble(0, 0));
        EXPECT_EQ(point->GetIndex(), 0);
        EXPECT_FALSE(point->GetFlag());
    }
}
