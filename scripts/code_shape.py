#!/usr/bin/env python3
"""Lists what a newcomer should not meet in the code: comments that number steps ("// Step 11:",
a comment block opening with "// 22." or "// 12 to 14.") instead of saying what the code does, and
functions longer than a limit (150 lines by default) that want splitting into named steps.

Usage: scripts/code_shape.py [--limit N] [FOLDER or FILE...]   (default folders: src tests tools bench fuzz)
Prints one line per finding; the exit status is 1 when there is any. A help for review, not a test.
"""
import pathlib
import re
import sys

SUFFIXES = {'.h', '.hpp', '.cpp', '.cc'}
# "Step 5", "Steps 3 to 9" anywhere in a comment.
STEP_WORD = re.compile(r'(//|/\*).*\bSteps?\s*\d+')
# A comment opening with a bare number: "// 22.", "// 4a)", "// 27, 28.", "// 12 to 14.".
NUMBERED = re.compile(r'^\s*(//|/\*)\s*\(?\d+[a-z]?(\.|\)|,\s*\d+|\s+to\s+\d+)(\s|\.|$)')
COMMENT_LINE = re.compile(r'^\s*(//|/\*|\*)')
# Blocks whose braces do not open a function body.
NOT_A_BODY = re.compile(r'^\s*(struct|class|enum|union)\b')
NAMESPACE = re.compile(r'^\s*(namespace\b[^{]*|extern\s+"C"\s*)\{')


def strip_code(line):
    """The line without its comment and the contents of its literals, for counting braces."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])*'", "''", line)
    return re.sub(r'//.*', '', line)


def step_comments(lines):
    for i, line in enumerate(lines):
        # A numbered line inside a comment block continues a sentence ("... bits 8,\n// 10. A ...").
        starts_block = i == 0 or not COMMENT_LINE.match(lines[i - 1])
        if STEP_WORD.search(line) or (starts_block and NUMBERED.search(line)):
            yield i + 1, line.strip()


def long_functions(lines, limit):
    """Bodies that open at namespace level (outside struct, class and enum blocks)."""
    depth = 0
    namespaces = 0
    start = None
    name = None
    for i, raw in enumerate(lines):
        code = strip_code(raw)
        if depth == 0 and NAMESPACE.match(code):
            namespaces += 1
            continue
        if depth == 0 and namespaces and re.match(r'^\s*}', code):
            namespaces -= 1
            continue
        opens_body = '{' in code and not NOT_A_BODY.match(code) and not re.search(r'=\s*\{', code)
        if depth == 0 and opens_body:
            start = i
            j = i
            while j > 0 and '(' not in lines[j] and j > i - 5:
                j -= 1
            found = re.search(r'([A-Za-z_][\w:~]*)\s*\(', lines[j])
            name = found.group(1) if found else raw.strip()
        before = depth
        depth = max(0, depth + code.count('{') - code.count('}'))
        if before > 0 and depth == 0 and start is not None:
            length = i - start + 1
            if length > limit:
                yield start + 1, name, length
            start = None
        elif before == 0 and depth == 0:
            start = None


def main(args):
    limit = 150
    if args[:1] == ['--limit']:
        limit = int(args[1])
        args = args[2:]
    folders = args or ['src', 'tests', 'tools', 'bench', 'fuzz']
    findings = 0
    for folder in folders:
        root = pathlib.Path(folder)
        for path in [root] if root.is_file() else sorted(root.rglob('*')):
            if path.suffix not in SUFFIXES:
                continue
            lines = path.read_text(errors='replace').split('\n')
            for number, text in step_comments(lines):
                print(f'{path}:{number}: numbered step comment: {text}')
                findings += 1
            for number, name, length in long_functions(lines, limit):
                print(f'{path}:{number}: {name} is {length} lines (limit {limit})')
                findings += 1
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
