#!/usr/bin/python3
"""The peer of `korvena-cli batch`: the same table sized with python3-fluids.

    /usr/bin/python3 fluids_batch.py pipe_wod.dat TABLE.csv OUT.csv

Reads the catalogue (Windows-1250) and a table in the export's format, and
sizes each row as an engineer would with the fluids library: the friction
factor from Clamond's exact solution of Colebrook-White, the loss by
Darcy-Weisbach, and for a search ("dowolna" or no diameter) the first pipe of
the series whose loss is below the limit, found by bisection over the series'
pipes (their losses fall as they grow). Rows it cannot size are written with
their inputs. Water at 10 C (nu 1.31e-6 m2/s), as Korvena's constants.
"""
import math
import sys

from fluids.friction import Clamond

NU = 1.31e-6
G = 9.81


def catalogue(path):
    series, current = {}, None
    with open(path, encoding="cp1250") as f:
        for line in f:
            line = line.strip()
            if "RURTYP" in line:
                current = line.split(",", 1)[1].strip('"')
                series[current] = []
            elif line == '"END"':
                break
            elif current is not None and line:
                dz, wall, k, number = line.split(",", 3)
                dz, wall, k = float(dz), float(wall), float(k)
                series[current].append((dz, (dz - 2 * wall) / 1000, k / 1000, number.strip('"')))
    return series


def number(text):
    return float(text.replace(",", ".", 1))


def loss(pipe, q, length):
    """Head loss [m] and unit loss [per mille] of one pipe at flow q [m3/s]."""
    d, r = pipe[1], pipe[2]
    v = q / (math.pi * d * d / 4)
    f = Clamond(4 * q / (math.pi * d * NU), r / d)
    i = f / d * v * v / (2 * G)
    return i * length, i * 1000, v


def main():
    series = catalogue(sys.argv[1])
    names = {}
    for name in series:
        names[name] = name
        prefix = "PE   - " if "SDR" in name else "PVC - "
        suffix = "  (uszcz. trójw.)" if "SDR" not in name and "SPN" in name else ""
        names[prefix + name + suffix + " "] = name
    out = []
    with open(sys.argv[2], encoding="cp1250", errors="replace", newline="") as f:
        out.append(f.readline().rstrip("\r\n"))
        for line in f:
            fields = (line.rstrip("\r\n").split(";") + [""] * 6)[:6]
            name, typ, diameter, length, flow, limit = fields
            row = fields + [""] * 6
            try:
                pipes = series[names[typ]]
                length, q = number(length), number(flow) / 1000
                if diameter in ("", "dowolna"):
                    hmax = number(limit)
                    lo, hi = -1, len(pipes) - 1
                    if loss(pipes[hi], q, length)[0] < hmax:
                        while hi - lo > 1:
                            mid = (lo + hi) // 2
                            if loss(pipes[mid], q, length)[0] < hmax:
                                hi = mid
                            else:
                                lo = mid
                        pipe = pipes[hi]
                    else:
                        pipe = None
                else:
                    dz = number(diameter)
                    pipe = next(p for p in pipes if p[0] == dz)
                if pipe is not None:
                    h, i, v = loss(pipe, q, length)
                    row[6:] = [pipe[3], "%g / %.0f" % (pipe[0], pipe[1] * 1000), "%.2f" % i, "%.2f" % h,
                               "%.2f" % v, "%.2f" % (pipe[2] * 1000)]
            except (KeyError, ValueError, StopIteration, ZeroDivisionError):
                pass
            out.append(";".join(row))
    with open(sys.argv[3], "w", encoding="cp1250", errors="replace", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    main()
