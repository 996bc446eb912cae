#include "app/Vektrano.h"
#include "platform/DesktopCanvas.h"
#include "platform/Graphics.h"

void Vektrano::Canvas1_Paint(DesktopCanvas& canvas, Graphics& g, const std::vector<QRect>&) {
    g.DrawingColor = Color::White();
    g.FillRectangle(0, 0, canvas.Width(), canvas.Height());
}

bool Vektrano::Canvas1_MouseWheel(DesktopCanvas&, int, int, int, int) {
    return false;
}

void Vektrano::Canvas1_MouseDrag(DesktopCanvas&, int, int) {}

bool Vektrano::Canvas1_MouseDown(DesktopCanvas&, int, int) {
    return false;
}

void Vektrano::DrawArrow(Graphics&, double, double, double, double, double, double) {}

void Vektrano::ZeichneErgebnisse(Graphics&, double, double) {}

void Vektrano::ZeichneKraeftePlan(Graphics&) {}

void Vektrano::ZeichneLagePlan(Graphics&) {}
