# The two-year frequency bar chart drawn with gnuplot, the fastest tool a
# user would script without the analyzer: 42 bars, one per number, from the
# counts that `zentavo-cli report frequency --period 1` prints (written one
# "number count" pair a line), as a 640 x 480 PNG.
#
# usage: gnuplot -e "counts='COUNTS.dat'; out='OUT.png'" frequency_chart.gp
set terminal png size 640,480
set output out
set title "Frequency Analyzer - last 2 years"
set xlabel "Number"
set ylabel "Times drawn"
set style fill solid
set boxwidth 0.6
set xrange [0.4:42.6]
set xtics 1 font ",6"
stats counts using 2 nooutput
set yrange [(STATS_min > 0 ? STATS_min - 1 : 0):STATS_max + 1]
unset key
plot counts using 1:2 with boxes linecolor rgb "blue"
