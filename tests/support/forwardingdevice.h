// A printer device that hands every call to one the test owns, so the test
// can inspect it after the window has released its device.
#pragma once

#include "core/print/printerdevice.h"

namespace korvena::test {

// Passes each PrinterDevice call through to the target unchanged and adds no checks of its own, so
// the target's refusals and its exceptions reach the caller as they are. It owns nothing: the
// target must outlive this device.
class ForwardingDevice final : public PrinterDevice {
public:
    // Binds a reference, so every later query and drawing call acts on that same target object.
    explicit ForwardingDevice(PrinterDevice &target) : d(target) {}

    int pixelsPerInchX() const override { return d.pixelsPerInchX(); }
    int pixelsPerInchY() const override { return d.pixelsPerInchY(); }
    int physicalWidth() const override { return d.physicalWidth(); }
    int physicalHeight() const override { return d.physicalHeight(); }
    int printingOffsetX() const override { return d.printingOffsetX(); }
    int printingOffsetY() const override { return d.printingOffsetY(); }
    int printableWidth() const override { return d.printableWidth(); }
    int printableHeight() const override { return d.printableHeight(); }
    // Any rule about changing orientation is the target's; a RecordingPrinterDevice, for example,
    // throws here while a document is open.
    void setOrientation(Orientation o) override { d.setOrientation(o); }
    Orientation orientation() const override { return d.orientation(); }
    void setFont(const FontSpec &f) override { d.setFont(f); }
    FontSpec font() const override { return d.font(); }
    TTextMetric textMetrics() const override { return d.textMetrics(); }
    int textWidth(const QString &t) const override { return d.textWidth(t); }
    void setPenWidth(int w) override { d.setPenWidth(w); }
    int penWidth() const override { return d.penWidth(); }
    void setFillColor(Rgb c) override { d.setFillColor(c); }
    Rgb fillColor() const override { return d.fillColor(); }
    void drawText(int x, int y, const QString &t) override { d.drawText(x, y, t); }
    void drawLine(int x1, int y1, int x2, int y2) override { d.drawLine(x1, y1, x2, y2); }
    void drawRectangle(int l, int t, int r, int b) override { d.drawRectangle(l, t, r, b); }
    void beginDocument() override { d.beginDocument(); }
    void endDocument() override { d.endDocument(); }
    void abortDocument() override { d.abortDocument(); }
    void newPage() override { d.newPage(); }
    // The page number comes from the target, so this device has no page or document state of its
    // own.
    int pageNumber() const override { return d.pageNumber(); }

private:
    // A reference member keeps the target fixed for the object's whole life and makes the class
    // not copy-assignable.
    PrinterDevice &d;
};

}  // namespace korvena::test
