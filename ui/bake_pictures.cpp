// The build's tool that bakes the window's start drawings (ui/baked_pictures.h): each drawn by the
// program's renderer, its pixels written into FOLDER, and the resource list that compiles them in.
//   bake-pictures FOLDER        (on the offscreen platform: QT_QPA_PLATFORM=offscreen)
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/baked_pictures.h"
#include "ui/svg_pixmap.h"

namespace {

constexpr int Failed = 1;
constexpr int Misused = 2;
constexpr char Prefix[] = ":/baked/";

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake-pictures FOLDER\n");
    return Misused;
  }
  QGuiApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QByteArray list = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/baked\">\n";
  for (const ortivo::Drawing& drawing : ortivo::StartDrawings()) {
    const QImage image =
        ortivo::DrawSvg(drawing.path, drawing.size, drawing.devicePixelRatio).toImage();
    const QString alias = ortivo::BakedResource(drawing).mid(sizeof Prefix - 1);
    const QString file = QString(alias).replace(u'/', u'_');
    if (image.format() != QImage::Format_ARGB32_Premultiplied ||
        !Write(folder.filePath(file),
               QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()))) {
      std::fprintf(stderr, "bake-pictures: %s not baked\n", qPrintable(alias));
      return Failed;
    }
    list += "    <file alias=\"" + alias.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
  }
  list += "  </qresource>\n</RCC>\n";
  if (!Write(folder.filePath(QStringLiteral("baked.qrc")), list)) {
    std::fprintf(stderr, "bake-pictures: no resource list\n");
    return Failed;
  }
  return 0;
}
