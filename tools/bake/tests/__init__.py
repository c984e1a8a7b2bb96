"""Run with: /usr/bin/python3 -m unittest discover -s tools/bake/tests -t tools"""
