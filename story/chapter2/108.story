@1 street day | ore closed crossed
[wait 0.5] [music 6]
[tap]
@2 | ore smile walk | wide
人ちがいだ。本人だとしても、息抜きだ。\n俺は回れ右をした。\n信じるというのは、じつに足が軽い。
@4 downtown day | ore laugh drink
自分へのごほうびに、ジュースを買った。\n洋服屋のガラスに映る俺は、\nなかなか器の大きそうな顔をしている。 [music off fade]
@5 | kano smile distant x=-50 | otoko shadow hold bag distant x=50 | held bag broad distant x=50 | think
その顔の、肩ごしに。\n通りの向こうの[カノジョ]が映った。\n横から、長い腕がのびて、\n紙袋を取る。
@6 | ore shock | face | shock
ore: ……っ、あの影……！ [effect SE_SHOCK] [shake 4 0.5]
@7 | kano tender left | otoko shadow hold bag right | held bag broad right | think
彼女は、お礼も言わなかった。\n相手の顔を、見あげもしなかった。\nいつもそうしている人の、渡し方だった。 [music 12]
@8 | crowd | ore away
ふり向いたときには、人ごみだけだった。\n追っていれば、顔くらいは見えただろう。
@9 downtown dusk | ore sad drink | wide
信じると決めて、たった二十分。\n残りのジュースは、日が暮れるまでかかった。
@10 sky dusk
[music off fade] [fade]
-> 133
