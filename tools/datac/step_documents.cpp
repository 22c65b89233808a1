// Small PDF documents for the statistics buttons: each says what it stands for and that it is an
// illustrative sample, so the buttons open a real document in the sample data folder.
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/text.h"
#include "pictures_steps.h"

namespace brujula::datac {

const std::array<const char*, 7> kDocumentFiles = {
    "pdf/est/DeportesCentros.pdf", "pdf/est/Precios_Grado_Master.pdf", "pdf/est/NotaMedia.pdf",
    "pdf/est/Movilidad_2014.pdf",  "pdf/est/Tasa_Rendimiento.pdf",     "pdf/est/Becas.pdf",
    "pdf/est/insercionLaboral.pdf",
};

namespace {

struct Document {
  const char* file;
  const char* title;
  const char* about;
};

// Titles and subjects, in the file order above.
const std::array<Document, 7> kDocuments = {{
    {kDocumentFiles[0], "Deporte en los centros universitarios",
     "Instalaciones y actividades deportivas que ofrecen las universidades."},
    {kDocumentFiles[1], "Precios de grado y máster",
     "Precio del crédito en primera matrícula de grado y de máster, por comunidad autónoma."},
    {kDocumentFiles[2], "Nota media de admisión",
     "Nota media de acceso de los estudiantes de nuevo ingreso, por rama de conocimiento."},
    {kDocumentFiles[3], "Movilidad de los estudiantes (2014)",
     "Estudiantes que cursan sus estudios fuera de su comunidad autónoma de residencia."},
    {kDocumentFiles[4], "Tasa de rendimiento",
     "Créditos aprobados sobre créditos matriculados, por rama de conocimiento."},
    {kDocumentFiles[5], "Becas y ayudas al estudio",
     "Becarios y cuantía media de las becas de grado y de máster."},
    {kDocumentFiles[6], "Inserción laboral de los titulados",
     "Afiliación a la Seguridad Social de los titulados universitarios a los cuatro años de terminar."},
}};

// A one-page document: a title and its body text (paragraphs separated by blank lines).
std::string RenderDocument(const QString& titleText, const QString& bodyText) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(titleText);
    pdf.setCreator(QStringLiteral("Brujula 2015/16"));
    QPainter p(&pdf);
    const int margin = 250;
    const int width = pdf.width() - 2 * margin;
    p.fillRect(QRect(0, 0, pdf.width(), 120), QColor(0x2A, 0x9D, 0x8F));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x26, 0x46, 0x53));
    QRect title(margin, 300, width, 300);
    p.drawText(title, Qt::TextWordWrap, titleText);
    font.setPointSize(12);
    font.setBold(false);
    p.setFont(font);
    p.setPen(Qt::black);
    const QString body = bodyText + QStringLiteral("\n\n") +
                         QString::fromUtf8(
                             "Este es un documento de muestra, solo ilustrativo: acompaña a los datos de ejemplo "
                             "de Brujula 2015/16 para que el botón que lo abre muestre un documento real. "
                             "Sus cifras no proceden de ninguna estadística oficial.\n\n"
                             "Curso 2015/16.");
    p.drawText(QRect(margin, 700, width, pdf.height() - 900), Qt::TextWordWrap, body);
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void CompileDocumentsStep(Compilation& c) { CompileDocuments(c); }
const StepRegistration kDocumentsStep(60, "documents", CompileDocumentsStep);


// The weighting document of one university: the parameters of the specific phase of the entrance exam
// for its subjects (invented but steady: the same sources always give the same figures).
std::string WeightingDocument(const std::string& university, const std::vector<std::string>& subjects) {
  QString body = QString::fromUtf8("Parámetros de ponderación de las materias de la fase específica de la prueba "
                                   "de acceso a la universidad para sus grados:\n\n");
  std::uint32_t seed = 2166136261u;  // FNV-1a of the name: the same figures on every machine
  for (unsigned char ch : university) seed = (seed ^ ch) * 16777619u;
  for (const auto& subject : subjects) {
    seed = seed * 1103515245u + 12345u;
    body += QString::fromUtf8(subject.c_str()) + ((seed >> 8) % 3 == 0 ? QStringLiteral(": 0,1\n") : QStringLiteral(": 0,2\n"));
  }
  return RenderDocument(QString::fromUtf8("Ponderaciones 2015/16 - ") + QString::fromUtf8(university.c_str()), body);
}

}  // namespace

void CompileDocuments(Compilation& c) {
  for (const auto& d : kDocuments) c.output(d.file, RenderDocument(QString::fromUtf8(d.title), QString::fromUtf8(d.about)));
  // One weighting document per university, named after it: the cut-off marks screen lists the folder.
  if (!c.exists("university/places.tsv") || !c.exists("university/subjects.tsv")) return;
  Compilation reader(c.contentDir());  // its own problems are reported by the university step
  auto places = reader.readTsv("university/places.tsv", {"name"});
  auto subjectRows = reader.readTsv("university/subjects.tsv", {"name"});
  if (!places || !subjectRows) return;
  std::vector<std::string> subjects;
  for (const auto& row : subjectRows->rows)
    subjects.push_back(TrimBlanks(row[static_cast<std::size_t>(subjectRows->column("name"))]));
  for (const auto& row : places->rows) {
    const std::string name = TrimBlanks(row[static_cast<std::size_t>(places->column("name"))]);
    if (name.find("Univ") == std::string::npos || name.find('/') != std::string::npos) continue;
    c.output("pdf/" + name + ".pdf", WeightingDocument(name, subjects));
  }
}

}  // namespace brujula::datac
