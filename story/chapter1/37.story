!chapter-end

@1 izakaya night | ore shock | close
[wait 0.5] [music 3 fade]
@2 | ore fluster | close tilt
ore: あ……。\nえっと、その、つまり……あ……。
@3 | kano worried left | ore fluster right
言葉が、のどで玉突き事故を起こした。\n口は開いているのに、一台も出てこない。
@4 | kano worried clasp | close
kano: [俺]くん？\nもう六秒も、口が開いてるよ。
@5 | ore wry gift pouch
ore: ……お、お届けものです。\n講義室に、落ちてました。\nハンコは、けっこうです。
@7 | kano surprised left | ore wry right
浮気の現場に踏みこんだ男は、\nなぜか宅配便として振るまっていた。
@8 | ore wry wave
ore: じゃあ、次の配達があるんで。\nごゆっくり、どうぞ。
@9 izakaya_front night | ore sad walk | wide
ついたての向こうに誰がいるのか、\nとうとう見ないまま、のれんをくぐった。
@10 | kano worried wave | wide
kano: ありがとう！　ねえ、熱はない？\nきょうは、あったかくして寝てね！
@11 street night | ore sigh walk
ore: やさしいんだよなあ……。\nそこが、困るんだよなあ……。
[fade]
@12 bath night | ore shock | bathtub | close
完璧な切り返しは、風呂で思いついた。\n三時間おそかった。\nシャンプーのボトルは、ぐうの音も出なかった。
