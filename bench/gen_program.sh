#!/usr/bin/env bash
# Writes a valid pseudocode program of about SIZE megabytes (CR LF line ends)
# to standard output: globals, two routines, then a main body made of varied
# statements (assignments, output, conditions, loops) repeated with changing
# constants.   usage: bash bench/gen_program.sh SIZE_MB > big.psc
set -euo pipefail
size_mb=${1:?usage: gen_program.sh SIZE_MB}
awk -v target=$((size_mb * 1024 * 1024)) 'BEGIN {
    ORS = "\r\n"
    print "*) generated program for the benchmarks"
    print "int n, i, j, s, v[100], m[10][10]"
    print "float x, y"
    print "char c, t[40]"
    print "functie suma(int a, int b)"
    print "\tintoarce a + b"
    print "sfarsit"
    print "procedura umple(int w[], int k)"
    print "\tint q"
    print "\tpentru q = 0 pana la k - 1 executa w[q] = q * 2"
    print "sfarsit"
    print "start"
    print "\tn = 10"
    print "\ts = 0"
    print "\ti = 0"
    print "\tj = 0"
    print "\tx = 1.5"
    print "\tc = \047a\047"
    print "\tumple(v, 100)"
    bytes = 0
    for (k = 0; bytes < target; k++) {
        line[1] = sprintf("\ts = s + %d * n - (i %% 7) / 3", k % 97)
        line[2] = sprintf("\tx = x * 1.01 + radical(s + %d)", k % 13)
        line[3] = sprintf("\tdaca s > %d si n diferit 0 atunci s = s - n", k % 1000)
        line[4] = "\tpentru i = 0 pana la 9 executa"
        line[5] = "\t\tpentru j = 0, 9 executa m[i][j] = i + j"
        line[6] = "\t@"
        line[7] = sprintf("\tcat timp n < %d executa n = n + 1", 10 + k % 50)
        line[8] = "\trepeta"
        line[9] = "\t\tn = n - 1"
        line[10] = "\tpana cand n <= 10"
        line[11] = sprintf("\tdaca v[%d] egal s atunci", k % 100)
        line[12] = sprintf("\t\tscrie \"v=\", v[%d], \" s=\", s", k % 100)
        line[13] = "\taltfel"
        line[14] = sprintf("\t\ty = sinus(x) * cosinus(%d.5)", k % 10)
        line[15] = "\t@"
        line[16] = "\ts = suma(s, n) % 1000   *) keep it small"
        for (l = 1; l <= 16; l++) {
            print line[l]
            bytes += length(line[l]) + 2
        }
    }
    print "\tscrie \"s=\", s, \" x=\", x"
    print "stop"
}'
