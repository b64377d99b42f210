# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tidies the roff that scdoc makes, without changing the page a reader sees, so that
# mandoc -T lint finds nothing in it:
#  - scdoc opens a paragraph (.P) at every blank line, also just after the title or a heading
#    and just before a heading, where it is empty: those go; one just before the end of an
#    indented block (.RE) moves after it, where it separates the block from what follows;
#  - a filled text line longer than 80 bytes is broken at spaces into shorter lines (mandoc
#    counts a character outside ASCII as its escape \[uXXXX], 8 bytes);
#  - the date in the title line becomes `date` (awk -v date=YYYY-MM-DD).
# Run it with LC_ALL=C: it counts bytes.

function cost(s,    t, n2, n3, n4) {
    t = s; n2 = gsub(/[\300-\337]/, "", t)
    t = s; n3 = gsub(/[\340-\357]/, "", t)
    t = s; n4 = gsub(/[\360-\367]/, "", t)
    return length(s) + 6 * n2 + 5 * n3 + 4 * n4
}

# Breaks a text line at single spaces into lines of at most 80 bytes (a word longer than
# that keeps a line of its own). An escaped space ("\ ") is no place for a break, and a
# line that would start with a control character (. or ') is guarded by \&.
function wrap(line,    n, words, i, out, cur, w) {
    n = split(line, words, " ")
    out = ""; cur = ""
    for (i = 1; i <= n; i++) {
        w = words[i]
        while (w ~ /\\$/ && i < n) w = w " " words[++i]
        if (cur == "") { cur = w; continue }
        if (w == "" || cost(cur " " w) <= 80) { cur = cur " " w; continue }
        out = out cur "\n"
        cur = (w ~ /^[.']/) ? "\\&" w : w
    }
    return out cur
}

{ lines[++count] = $0 }

END {
    for (i = 1; i < count; i++)
        if (lines[i] == ".P" && lines[i + 1] ~ /^\.RE( |$)/) { lines[i] = lines[i + 1]; lines[i + 1] = ".P" }
    nofill = 0
    previous = ""
    for (i = 1; i <= count; i++) {
        line = lines[i]
        if (line ~ /^\.TH / && date != "") {
            # .TH "NAME" "SECTION" "DATE" ...: the third argument.
            if (match(line, /^\.TH "[^"]*" "[^"]*" "[^"]*"/)) {
                head = substr(line, 1, RLENGTH)
                sub(/"[^"]*"$/, "\"" date "\"", head)
                line = head substr(line, RLENGTH + 1)
            }
        }
        if (line == ".P") {
            next_line = (i < count) ? lines[i + 1] : ""
            if (previous ~ /^\.(TH|SH|SS|P|PP|RS)( |$)/ || next_line ~ /^\.(SH|SS|P|PP)( |$)/ || i == count)
                continue
        }
        if (line ~ /^\.nf( |$)/) nofill = 1
        if (line ~ /^\.fi( |$)/) nofill = 0
        if (!nofill && line !~ /^[.']/ && cost(line) > 80) line = wrap(line)
        print line
        previous = line
    }
}
