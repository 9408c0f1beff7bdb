# The frame intervals of one run of script/bench, idle machine: the game in
# play and the floors, as a time series and as a histogram.
#   gnuplot -e "pasta='DIR'; saida='PNG'" bench/quadros.gp
# DIR holds one file per program (medir's QUADRILO_BENCH_QUADROS), an
# interval in ms a line.
set terminal pngcairo size 1000,760 font "DejaVu Sans,10"
set output saida
arquivos = system("ls " . pasta . "/*.txt")
nome(f) = system("basename " . f . " .txt | tr _ ' ' | sed 's/  */ /g'")
cores = "#1f77b4 #d62728 #2ca02c #9467bd"

set multiplot layout 2,1 title "Frame intervals, 60 s of play beside the floors (Xvfb, Mesa's software GL)"
set xlabel "frame"
set ylabel "interval, ms"
set yrange [0:40]
set grid ytics
set key top right
plot for [k=1:words(arquivos)] word(arquivos, k) using 0:1 with lines lw 1 lc rgb word(cores, k) title nome(word(arquivos, k)), \
     16.667 with lines dt 2 lc rgb "black" title "1/60 s"

largura = 0.5
caixa(x) = largura * floor(x / largura) + largura / 2
set xlabel "interval, ms (bins of 0.5 ms)"
set ylabel "frames"
set xrange [0:40]
set yrange [0.8:*]
set logscale y
plot for [k=1:words(arquivos)] word(arquivos, k) using (caixa($1)):(1) smooth frequency with steps lw 1.5 lc rgb word(cores, k) title nome(word(arquivos, k))
unset multiplot
